#pragma once
// One hero: its table values (raised by level), its texts in the language of
// the run, and the two saved numbers, Count (copies ever obtained) and Level.
#include <string>
#include <vector>

#include "game/core/CharacterSkillInfo.h"
#include "game/core/Game_Enums.h"

class Character_Data {
 public:
  std::string Name;      // hero key, holder key and portrait sprite
  std::string RealName;  // displayed name
  float Range = 0;
  float Cooltime = 0;
  double ATK = 0;
  double SP = 0;
  double HP = 0;
  double Defense = 0;
  bool Near = false;
  std::vector<std::string> Speechs;
  Rarity rarity = Rarity::Common;
  Character_State_Type cc_type = Character_State_Type::Melee;
  int Count = 0;
  int Level = 0;
  std::string SkillExplane01;
  std::string SkillExplane02;
  std::vector<CharacterSkillInfo> Info;
  std::string SkillName01;
  std::string SkillName02;

  // The saved part of the record, in save order.
  template <class Visitor>
  void ForEachSavedField(Visitor&& v) {
    v("Count", Count);
    v("Level", Level);
  }
};
