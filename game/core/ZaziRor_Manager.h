#pragma once
// The platform-account login that keys the player's cloud save.
class ZaziRor_Manager {
 public:
  // Starts the account login once the assets are present. The account layer
  // is not connected yet: nothing happens.
  void Init() {}
};
