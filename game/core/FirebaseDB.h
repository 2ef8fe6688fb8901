#pragma once
// The player's cloud save and load.
class FirebaseDB {
 public:
  // Connects to the cloud database at start-up. Not connected yet: nothing happens.
  void Init() {}
};
