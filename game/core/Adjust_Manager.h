#pragma once
// Attribution events.
class Adjust_Manager {
 public:
  // Starts the attribution service. Not connected yet: nothing happens.
  void Init(bool testMode) { (void)testMode; }
};
