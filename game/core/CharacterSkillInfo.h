#pragma once
// One effect of a hero's skill: a percentage and the stat it acts on.
#include "game/core/Game_Enums.h"

class CharacterSkillInfo {
 public:
  int Damage_Value = 0;  // percent
  Level_State state = Level_State::ATK;
};
