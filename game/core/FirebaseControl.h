#pragma once
// A developer's statistics probe: once, it reads every player node and logs
// how many players are past stage 24. It reads the whole "Users" node, so it
// runs only when the developer setting "developer_player_statistics" is on.
#include <memory>

#include "engine/Component.h"

class FirebaseControl : public engine::Component {
 public:
  static bool Enabled();

 protected:
  void Start() override;
};
