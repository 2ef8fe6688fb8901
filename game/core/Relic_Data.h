#pragma once
// One relic: the stats it raises and by how much, its name and skill text in
// the language of the run, and the saved Count and Level.
#include <string>
#include <vector>

#include "game/core/Game_Enums.h"

class Relic_Data {
 public:
  std::string key;  // the relic table's "Key": the row number
  Rarity rare = Rarity::Common;
  std::vector<Level_State> states;
  std::vector<float> values;  // one per state
  std::string Name;
  float percentage = 0;
  std::string PlusSkill;
  int Count = 0;
  int Level = 0;

  template <class Visitor>
  void ForEachSavedField(Visitor&& v) {
    v("Count", Count);
    v("Level", Level);
  }
};
