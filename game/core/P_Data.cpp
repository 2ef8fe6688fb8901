/*
 * Loads the game's data tables into static fields and searches them by key. Files pairs each table
 * with its file name, and both Load and Clear walk that one list, so they cover the same tables. A
 * flag makes Load a one-time step until Clear resets it.
 */
#include "game/core/P_Data.h"

#include "engine/Log.h"
#include "game/core/CSVReader.h"

Data_Table P_Data::Character_Data;
Data_Table P_Data::Upgrade_Data;
Data_Table P_Data::Enemy_Data;
Data_Table P_Data::String_Data;
Data_Table P_Data::Quest_Data;
Data_Table P_Data::Traning_Data;
Data_Table P_Data::Dungeon01_Data;
Data_Table P_Data::Dungeon03_Data;
Data_Table P_Data::Castle_Data;
Data_Table P_Data::IDLE_Data;
Data_Table P_Data::Status_Data;
Data_Table P_Data::Other_Data;
// Separate from the copy that Localization_Manager::Init reads from the same file; clearing one
// leaves the other filled.
Data_Table P_Data::Localization_Data;
Data_Table P_Data::Relics_Data;
Data_Table P_Data::Relic_Percentage;
Data_Table P_Data::Gacha;
Data_Table P_Data::Archivement;
Data_Table P_Data::Weapon;
Data_Table P_Data::Armor;
Data_Table P_Data::Guardian;
Data_Table P_Data::Relic_Parent;
Data_Table P_Data::PASS_DATA;
Data_Table P_Data::Sanctuary_Data;
Data_Table P_Data::Main_PASS;
Data_Table P_Data::Daily_Quest;
bool P_Data::loaded_ = false;

const std::vector<P_Data::Table_File>& P_Data::Files() {
  // A new table needs a row here, or it is neither loaded nor cleared. The pointers refer to
  // static fields and stay valid for the whole run.
  static const std::vector<Table_File> files = {
      {"Character", &Character_Data},
      {"Upgrade", &Upgrade_Data},
      {"Enemy", &Enemy_Data},
      {"String_UI", &String_Data},
      {"Quest_Table", &Quest_Data},
      {"Training", &Traning_Data},
      {"Dungeon01", &Dungeon01_Data},
      {"Dungeon03", &Dungeon03_Data},
      {"Castle", &Castle_Data},
      {"IDLE", &IDLE_Data},
      {"Character_Status", &Status_Data},
      {"Other", &Other_Data},
      {"String_Localization", &Localization_Data},
      {"Relics", &Relics_Data},
      {"Relic_Upgrade", &Relic_Percentage},
      {"GACHA", &Gacha},
      {"Achievements", &Archivement},
      {"Weapons", &Weapon},
      {"Armors", &Armor},
      {"Guardian", &Guardian},
      {"RelicParent", &Relic_Parent},
      {"PASS", &PASS_DATA},
      {"SanctuaryData", &Sanctuary_Data},
      {"PASS_EVENT", &Main_PASS},
      {"DailyQuest_Table", &Daily_Quest},
  };
  return files;
}

void P_Data::Load() {
  if (loaded_) return;
  // Set before reading, so a table that comes back empty is not tried again until Clear.
  loaded_ = true;
  for (const auto& f : Files()) *f.table = CSVReader::Read(std::string(f.file));
}

void P_Data::Clear() {
  // Row pointers obtained earlier from FindValue dangle after this.
  for (const auto& f : Files()) f.table->clear();
  loaded_ = false;
}

const Table_Row* P_Data::FindValue(const Data_Table& table, const std::string& temp) {
  for (const auto& row : table) {
    // Compares strings, so "1" does not match "01". The result points into the table and holds
    // only while the table is unchanged.
    if (row.Has("Key") && row.Text("Key") == temp) return &row;
  }
  return nullptr;
}
