#pragma once
// Hero names, skill names and descriptions and speech lines, read once from
// the hero text table in the language of the run and kept by hero number
// (the hero's row in the hero table, from 0).
#include <map>
#include <string>
#include <vector>

#include "game/core/Table_Row.h"

class String_Manager {
 public:
  class Character_String_Data {
   public:
    std::string Name;
    std::string SkillName01;
    std::string SkillName02;
    std::string SkillExplane01;
    std::string SkillExplane02;
  };

  Data_Table Data;
  std::map<std::string, std::vector<std::string>> speechbubble;
  std::map<int, Character_String_Data> Character_String;

  void Init(const Data_Table& data);
  // Rows whose "GroupNo" breaks the table's rules (no number, a number beyond
  // the heroes, fewer than three speech lines) are reported and skipped.
  void SetData();
  // The speech lines of a hero number; none when the table has no "s" row for it.
  std::vector<std::string> ReturnSpeech(int number) const;
};
