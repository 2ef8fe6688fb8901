/*
 * Turns the town record's building levels into output, production time and storage caps by reading
 * table rows. Level is the row index, and Cell gives 0 for a level outside the table, which
 * Seconds_Per_Unit passes on as no production. The caps are copies, so Init has to run again after
 * a level changes.
 */
#include "game/core/Tycoon_Manager.h"

#include "game/core/P_Data.h"

T_Data Tycoon_Manager::tycoon_Data;
int Tycoon_Manager::Max_WoodMaximum = 0;
int Tycoon_Manager::Max_FoodMaximum = 0;
int Tycoon_Manager::Max_JewelMaximum = 0;
int Tycoon_Manager::MaxWood = 0;
int Tycoon_Manager::MaxFood = 0;
int Tycoon_Manager::MaxJewel = 0;

namespace {

// A row of a table by level; nullptr past the end of the table.
const Table_Row* Row(const Data_Table& table, int level) {
  if (level < 0 || level >= static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<size_t>(level)];
}

int Cell(const Data_Table& table, int level, const char* column) {
  const Table_Row* row = Row(table, level);
  return row ? row->Int(column) : 0;
}

}  // namespace

int Tycoon_Manager::Output(Building build) {
  const T_Data& t = tycoon_Data;
  int level = 0;
  switch (build) {
    case Building::Yard: level = t.YardLevel; break;
    case Building::Ranch: level = t.RanchLevel; break;
    case Building::Mine: level = t.MineLevel; break;
    default: level = 0; break;
  }
  return Cell(P_Data::IDLE_Data, level, "Output");
}

int& Tycoon_Manager::Stock_Of(Building build) {
  T_Data& t = tycoon_Data;
  switch (build) {
    case Building::Ranch: return t.S_Food;
    case Building::Mine: return t.S_Jewel;
    default: return t.S_Wood;
  }
}

int Tycoon_Manager::Seconds_Per_Unit(Building build) {
  int output = Output(build);
  // Above 3600 the division would give 0. Within the range it rounds down: an output of 7 gives
  // 514 s, 1000 gives 3 s.
  if (output < 1 || output > 3600) return 0;
  return 3600 / output;
}

void Tycoon_Manager::Init() {
  T_Data& t = tycoon_Data;
  MaxWood = Cell(P_Data::Castle_Data, t.Level, "Wood");
  MaxFood = Cell(P_Data::Castle_Data, t.Level, "Food");
  MaxJewel = Cell(P_Data::Castle_Data, t.Level, "Gem");
  Max_WoodMaximum = Cell(P_Data::IDLE_Data, t.YardLevel, "Maximum");
  Max_FoodMaximum = Cell(P_Data::IDLE_Data, t.RanchLevel, "Maximum");
  Max_JewelMaximum = Cell(P_Data::IDLE_Data, t.MineLevel, "Maximum");
  for (int b = 0; b < static_cast<int>(t.Upgrade_Count.size()); ++b) {
    auto building = static_cast<Building>(b);
    // The position in Upgrade_Count is the building's enum value and is also stored as the entry's
    // value. Entries already present are kept, so repeated calls change nothing here.
    if (t.Upgrade_Count[static_cast<size_t>(b)] && !t.Upgrading.count(building)) t.Upgrading[building] = b;
  }
}
