#pragma once
// One weapon or armour, keyed by its row in its table followed by "Weapon" or
// "Armor" ("0Weapon", "34Armor"), with the saved Count and Level.
#include <string>

#include "game/core/Game_Enums.h"

class Equipmenet_Data {
 public:
  enum class EQUIPMENT_STATE { Weapon, Armor };

  std::string key;
  EQUIPMENT_STATE state = EQUIPMENT_STATE::Weapon;
  int Count = 0;
  int Level = 0;
  std::string Name;
  Rarity rare = Rarity::Common;

  template <class Visitor>
  void ForEachSavedField(Visitor&& v) {
    v("Count", Count);
    v("Level", Level);
  }
};
