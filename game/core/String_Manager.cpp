/*
 * Sorts the rows of the hero text table into per-hero records and speech lines. Init stores the
 * table and SetData walks it, splitting each group name into a kind of text and a hero number. The
 * hero table and the language code must be ready before that, since the hero count bounds the
 * accepted numbers and the code picks the text column.
 */
#include "game/core/String_Manager.h"

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "game/core/Localization_Manager.h"
#include "game/core/P_Data.h"
#include "game/core/Text_Split.h"

void String_Manager::Init(const Data_Table& data) {
  Data = data;
  SetData();
}

void String_Manager::SetData() {
  const int heroes = static_cast<int>(P_Data::Character_Data.size());
  // Starting from blank records keeps texts of an earlier run from surviving where the table now
  // has no row.
  for (int i = 0; i < heroes; ++i) Character_String[i] = Character_String_Data();

  const std::string& code = Localization_Manager::LocalAccess;
  for (size_t r = 0; r < Data.size(); ++r) {
    const std::string group = Data[r].Text("GroupNo");
    const auto cut = group.find('_');
    // "Skill01_4" gives the word "Skill01" and hero number 4; other words are passed over without
    // a report.
    const std::string word = group.substr(0, cut);
    if (word != "s" && word != "Name" && word != "Skill01" && word != "Skill02" && word != "SName1" &&
        word != "SName2") {
      continue;
    }
    auto skip = [&](const std::string& why) {
      engine::Debug::LogError("String_UI row " + std::to_string(r) + " (\"" + group + "\"): " + why + "; row skipped");
    };
    // The missing underscore is tested first because npos + 1 wraps to 0 and would parse the whole
    // group name.
    const auto number = cut == std::string::npos ? std::nullopt : engine::ParseInt(group.substr(cut + 1));
    if (!number || *number < 0 || *number >= heroes) {
      skip("no hero has that number");
      continue;
    }
    const std::string text = Data[r].Text(code);
    if (word == "s") {
      auto lines = Text_Split::Split(text, '|');
      if (lines.size() < 3) {
        skip("fewer than three speech lines");
        continue;
      }
      // The key is made from the parsed number, in the same form ReturnSpeech uses to look it up.
      speechbubble[std::to_string(*number)] = std::move(lines);
      continue;
    }
    // Each row fills one field of the record; when a group name occurs twice, the later row wins.
    Character_String_Data& hero = Character_String[static_cast<int>(*number)];
    if (word == "Name") hero.Name = text;
    if (word == "Skill01") hero.SkillExplane01 = text;
    if (word == "Skill02") hero.SkillExplane02 = text;
    if (word == "SName1") hero.SkillName01 = text;
    if (word == "SName2") hero.SkillName02 = text;
  }
}

std::vector<std::string> String_Manager::ReturnSpeech(int number) const {
  auto it = speechbubble.find(std::to_string(number));
  return it == speechbubble.end() ? std::vector<std::string>() : it->second;
}
