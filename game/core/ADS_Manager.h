#pragma once
// Rewarded ads.
class ADS_Manager {
 public:
  // Sets up the ad service and its consent form. Not connected yet: nothing happens.
  void Init() {}
};
