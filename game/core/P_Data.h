#pragma once
// Every data table of the game, loaded together once (Load) into static
// fields. Field names are the game's; each is read from "Datas/<file>".
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Table_Row.h"

class P_Data {
 public:
  static Data_Table Character_Data;     // "Character"
  static Data_Table Upgrade_Data;       // "Upgrade"
  static Data_Table Enemy_Data;         // "Enemy"
  static Data_Table String_Data;        // "String_UI"
  static Data_Table Quest_Data;         // "Quest_Table"
  static Data_Table Traning_Data;       // "Training"
  static Data_Table Dungeon01_Data;     // "Dungeon01"
  static Data_Table Dungeon03_Data;     // "Dungeon03"
  static Data_Table Castle_Data;        // "Castle"
  static Data_Table IDLE_Data;          // "IDLE"
  static Data_Table Status_Data;        // "Character_Status"
  static Data_Table Other_Data;         // "Other"
  static Data_Table Localization_Data;  // "String_Localization"
  static Data_Table Relics_Data;        // "Relics"
  static Data_Table Relic_Percentage;   // "Relic_Upgrade"
  static Data_Table Gacha;              // "GACHA"
  static Data_Table Archivement;        // "Achievements"
  static Data_Table Weapon;             // "Weapons"
  static Data_Table Armor;              // "Armors"
  static Data_Table Guardian;           // "Guardian"
  static Data_Table Relic_Parent;       // "RelicParent"
  static Data_Table PASS_DATA;          // "PASS"
  static Data_Table Sanctuary_Data;     // "SanctuaryData"
  static Data_Table Main_PASS;          // "PASS_EVENT"
  static Data_Table Daily_Quest;        // "DailyQuest_Table"

  struct Table_File {
    std::string_view file;
    Data_Table* table;
  };
  // The 25 tables in declaration order, with their files.
  static const std::vector<Table_File>& Files();

  // Loads every table on the first call; later calls do nothing.
  static void Load();
  static bool IsLoaded() { return loaded_; }
  // Forgets every table (a new run, or a test with its own data).
  static void Clear();

  // The first row whose "Key", as text, equals temp; nullptr when none does.
  static const Table_Row* FindValue(const Data_Table& table, const std::string& temp);

 private:
  static bool loaded_;
};
