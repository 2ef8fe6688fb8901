#pragma once
// The damage meter's reset signal: the battle raises it when a boss or a
// dungeon has been cleared; the meter subscribes while it lives.
#include "engine/Event.h"

using Reset_DPS_Meter = engine::Event<>;

class Delegate_Manager {
 public:
  static Reset_DPS_Meter DPS_Reset;
};
