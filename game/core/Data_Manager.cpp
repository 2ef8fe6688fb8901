/*
 * Loads relics, equipment and achievements from the tables into holders, then answers questions
 * about the bonuses they give and about summon levels and coin upgrades. Init builds the holders
 * first and sums the relic bonuses last, because that sum looks relics up by key. The rarity lists
 * point into the holders, so both are filled and cleared together. Relic bonuses are cached in
 * Relics_Counting and need a new Relics_Damage_Counting after a level change, while achievement
 * and equipment sums are worked out at each call. The player's own values live in the shared data
 * record.
 */
#include "game/core/Data_Manager.h"

// Sections: static state; holders from the tables; bonus sums; summon levels
// and gauge; coin stat rows.
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Localization_Manager.h"
#include "game/core/P_Data.h"
#include "game/core/Shared_Formulas.h"
#include "game/core/Text_Split.h"

// ---- static state --------------------------------------------------------------

Data Data_Manager::data;
int Data_Manager::MaxGage = 30;
int Data_Manager::Gage_Count = 0;
Holder<Relic_Data> Data_Manager::Relics_Holder;
// Cached sums by stat, read through Relic_Percent and rebuilt by Relics_Damage_Counting.
std::map<Level_State, float> Data_Manager::Relics_Counting;
Holder<ArchievementClass> Data_Manager::Archievement_Holder;
Holder<Equipmenet_Data> Data_Manager::Equipment_Holder;
bool Data_Manager::SaveMode = false;
int Data_Manager::RelicLevel = 0;
int Data_Manager::EquipmentLevel = 0;
std::vector<PostData> Data_Manager::Data_Post;
std::vector<Equipmenet_Data*> Data_Manager::Common, Data_Manager::UnCommon, Data_Manager::Rare, Data_Manager::Hero,
    Data_Manager::Legendary;
std::vector<Equipmenet_Data*> Data_Manager::W_Legendary, Data_Manager::A_Legendary;
std::vector<Relic_Data*> Data_Manager::R_Common, Data_Manager::R_UnCommon, Data_Manager::R_Rare, Data_Manager::R_Hero,
    Data_Manager::R_Legendary;

// Empties the holders and the pointer lists in one go; a list left filled would point at records
// that no longer exist.
void Data_Manager::Reset() {
  data = Data();
  MaxGage = 30;
  Gage_Count = 0;
  Relics_Holder.clear();
  Relics_Counting.clear();
  Archievement_Holder.clear();
  Equipment_Holder.clear();
  SaveMode = false;
  RelicLevel = 0;
  EquipmentLevel = 0;
  Data_Post.clear();
  for (auto* list : {&Common, &UnCommon, &Rare, &Hero, &Legendary, &W_Legendary, &A_Legendary}) list->clear();
  for (auto* list : {&R_Common, &R_UnCommon, &R_Rare, &R_Hero, &R_Legendary}) list->clear();
}

// ---- holders from the tables -----------------------------------------------------

namespace {

// Gives the place for a log message, such as Relics row 4, with rows counted from 0.
std::string Where(const char* table, size_t row) { return std::string(table) + " row " + std::to_string(row); }

}  // namespace

// The P_Data tables and Localization_Manager::LocalAccess have to be ready, since display texts
// are copied here once. Run Reset before a second call, because the equipment lists are appended
// to without a check for repeats.
void Data_Manager::Init() {
  SetRelic();
  SetEquipments();
  Set_Archievement();
  Relics_Damage_Counting();
}

// The division is between integers, so the bonus grows in steps of ten levels: a value of 5 stays
// 5 up to level 9, becomes 10 at level 10 and 15 at level 25.
float Data_Manager::Relic_Value(float v, int level) { return v + v * static_cast<float>(level / 10); }

void Data_Manager::SetRelic() {
  const std::string code = Localization_Manager::LocalAccess;
  for (size_t r = 0; r < P_Data::Relics_Data.size(); ++r) {
    const Table_Row& row = P_Data::Relics_Data[r];
    Relic_Data relic;
    relic.key = row.Text("Key");
    auto rare = Parse_Enum<Rarity>(row.Text("Rarity"));
    if (!rare) {
      engine::Debug::LogError(Where("Relics", r) + ": unknown rarity '" + row.Text("Rarity") + "'; relic skipped");
      continue;
    }
    relic.rare = *rare;
    const auto stats = Text_Split::Split(row.Text("Explane"), '|');
    const auto values = Text_Split::Split(row.Text("Value"), '|');
    // A relic is taken whole or not at all: unequal lists, or one stat or number that cannot be
    // read, end the loop and refuse the row.
    bool ok = stats.size() == values.size();
    for (size_t j = 0; ok && j < stats.size(); ++j) {
      auto state = Parse_Enum<Level_State>(stats[j]);
      auto value = engine::ParseFloat(values[j]);
      ok = state && value;
      if (ok) {
        relic.states.push_back(*state);
        // Level still has its starting value here. Relics_Damage_Counting works from the table
        // again with the current level.
        relic.values.push_back(Relic_Value(*value, relic.Level));
      }
    }
    if (!ok) {
      engine::Debug::LogError(Where("Relics", r) + ": \"Explane\" '" + row.Text("Explane") + "' and \"Value\" '" +
                              row.Text("Value") + "' do not pair stats with numbers; relic skipped");
      continue;
    }
    // Relics_Damage_Counting finds relics by row number, so the key should equal it. A mismatch is
    // logged, but the relic is still added.
    if (relic.key != std::to_string(r)) {
      engine::Debug::LogError(Where("Relics", r) + ": \"Key\" is '" + relic.key + "', the row number was expected");
    }
    // The language code doubles as the column name, and the skill text sits in the column with the
    // prefix Skill_.
    relic.Name = row.Text(code);
    relic.percentage = row.Float("Percentage");
    relic.PlusSkill = row.Text("Skill_" + code);
    // Copied before the move, because the log message and the lookup below still need it.
    const std::string key = relic.key;
    if (!Relics_Holder.Add(key, std::move(relic))) {
      engine::Debug::LogError(Where("Relics", r) + ": key '" + key + "' appears again; row skipped");
      continue;
    }
    // Takes the address of the stored record, not of the local one that was moved from.
    R_ListCounting(Relics_Holder.Find(key));
  }
}

void Data_Manager::R_ListCounting(Relic_Data* relic) {
  switch (relic->rare) {
    case Rarity::Common: R_Common.push_back(relic); break;
    case Rarity::UnCommon: R_UnCommon.push_back(relic); break;
    case Rarity::Rare: R_Rare.push_back(relic); break;
    case Rarity::Hero: R_Hero.push_back(relic); break;
    case Rarity::Legendary: R_Legendary.push_back(relic); break;
  }
}

// Weapons and armor go through the same loop and share one holder and one set of rarity lists;
// only the table, the name and the state differ.
void Data_Manager::SetEquipments() {
  const std::string code = Localization_Manager::LocalAccess;
  struct Kind {
    const Data_Table* table;
    const char* name;
    Equipmenet_Data::EQUIPMENT_STATE state;
  };
  for (const Kind& kind : {Kind{&P_Data::Weapon, "Weapon", Equipmenet_Data::EQUIPMENT_STATE::Weapon},
                           Kind{&P_Data::Armor, "Armor", Equipmenet_Data::EQUIPMENT_STATE::Armor}}) {
    for (size_t i = 0; i < kind.table->size(); ++i) {
      const Table_Row& row = (*kind.table)[i];
      auto rare = Parse_Enum<Rarity>(row.Text("Rarity"));
      if (!rare) {
        engine::Debug::LogError(Where(kind.name, i) + ": unknown rarity '" + row.Text("Rarity") + "'; item skipped");
        continue;
      }
      Equipmenet_Data item;
      // Row number then kind, such as 0Weapon and 0Armor, so equal rows of the two tables do not
      // collide. EquipmentATKPercentage builds the same key, so change both together.
      item.key = std::to_string(i) + kind.name;
      item.state = kind.state;
      item.rare = *rare;
      item.Name = row.Text(code);
      const std::string key = item.key;
      Equipment_Holder.Add(key, std::move(item));
      ListCounting(Equipment_Holder.Find(key), kind.state == Equipmenet_Data::EQUIPMENT_STATE::Armor);
    }
  }
}

void Data_Manager::ListCounting(Equipmenet_Data* item, bool Armor) {
  switch (item->rare) {
    case Rarity::Common: Common.push_back(item); break;
    case Rarity::UnCommon: UnCommon.push_back(item); break;
    case Rarity::Rare: Rare.push_back(item); break;
    case Rarity::Hero: Hero.push_back(item); break;
    // Legendary items are listed twice, once with the others of their rarity and once by kind; the
    // Armor flag matters only here.
    case Rarity::Legendary:
      Legendary.push_back(item);
      (Armor ? A_Legendary : W_Legendary).push_back(item);
      break;
  }
}

void Data_Manager::Set_Archievement() {
  const std::string code = Localization_Manager::LocalAccess;
  for (size_t r = 0; r < P_Data::Archivement.size(); ++r) {
    const Table_Row& row = P_Data::Archivement[r];
    ArchievementClass a;
    a.key = row.Text("Key");
    a.tempStrings = Text_Split::Split(row.Text("Explane"), '|');
    a.Reward = row.Text("Reward");
    a.Value = row.Double("Value");
    a.temp = row.Text(code);
    // Only keys whose part before the first underscore is Hero feed the stat bonuses, so only
    // their Reward has to name a stat. A wrong one is logged and the achievement is still stored.
    if (Text_Split::Split(a.key, '_').front() == "Hero" && !Parse_Enum<Data_Set>(a.Reward)) {
      engine::Debug::LogError(Where("Achievements", r) + ": reward '" + a.Reward +
                              "' is not a stat; the achievement adds no bonus");
    }
    const std::string key = a.key;
    if (!Archievement_Holder.Add(key, std::move(a))) {
      engine::Debug::LogError(Where("Achievements", r) + ": key '" + key + "' appears again; row skipped");
    }
  }
}

// ---- bonus sums ----------------------------------------------------------------------

std::map<Data_Set, double> Data_Manager::Get_Archievement() {
  std::map<Data_Set, double> sums;
  // Seeding with 0 lets callers use at() for these stats without checking; Gather in
  // Character_Manager.cpp depends on it.
  for (Data_Set s : {Data_Set::ATK, Data_Set::SP, Data_Set::HP, Data_Set::Defense, Data_Set::ATK_Percentage,
                     Data_Set::SP_Percentage, Data_Set::HP_Percentage, Data_Set::Defense_Percentage,
                     Data_Set::Critical_Damage, Data_Set::Drop}) {
    sums[s] = 0;
  }
  for (const auto& [key, a] : Archievement_Holder) {
    if (Text_Split::Split(key, '_').front() != "Hero") continue;
    // Grows in line with the level: a Value of 2 at level 3 adds 6, and level 0 adds nothing.
    if (auto stat = Parse_Enum<Data_Set>(a.Reward)) sums[*stat] += a.Value * a.Level;
  }
  return sums;
}

float Data_Manager::EquipmentATKPercentage(const std::string& kind) {
  // Text other than Weapon selects the armor slot.
  const std::string& equipped = kind == "Weapon" ? data.EquipmentWeapon : data.EquipmentArmor;
  float sum = 0;
  // Tries row numbers 0 to 34; a key without an item is passed over, so shorter tables do no harm.
  for (int i = 0; i < 35; ++i) {
    const std::string key = std::to_string(i) + kind;
    const Equipmenet_Data* item = Equipment_Holder.Find(key);
    // The item must be owned, and that holds for the worn one too.
    if (!item || item->Count <= 0) continue;
    const float size = Shared_Formulas::RaritySize(item->rare, item->Level + 1);
    // The worn item counts in full and each other owned item of the kind at a fifth: 50 worn and
    // 20 in the bag give 50 + 4 = 54.
    sum += key == equipped ? size : size / 5.0f;
  }
  return sum;
}

// Rebuilds the cache from nothing, so it can be called after each level change without adding
// bonuses twice.
void Data_Manager::Relics_Damage_Counting() {
  Relics_Counting.clear();
  for (Level_State s : {Level_State::ATK, Level_State::SP, Level_State::HP, Level_State::Defense, Level_State::Drop,
                        Level_State::Skill01, Level_State::Skill02, Level_State::Critical_Damage}) {
    Relics_Counting[s] = 0;
  }
  for (size_t r = 0; r < P_Data::Relics_Data.size(); ++r) {
    const Relic_Data* relic = Relics_Holder.Find(std::to_string(r));
    if (!relic) continue;  // a row the holder refused; already reported
    // Uses the table's base numbers, because the values stored in the relic have already been
    // through Relic_Value and would be scaled a second time.
    const Table_Row& row = P_Data::Relics_Data[r];
    const auto stats = Text_Split::Split(row.Text("Explane"), '|');
    const auto values = Text_Split::Split(row.Text("Value"), '|');
    for (size_t j = 0; j < stats.size() && j < values.size(); ++j) {
      auto state = Parse_Enum<Level_State>(stats[j]);
      auto v = engine::ParseFloat(values[j]);
      if (state && v) Relics_Counting[*state] += Relic_Value(*v, relic->Level);
    }
  }
  // Comes last, so that the callback sees the finished sums. It passes false where LevelCheck
  // passes true.
  if (Shared_Formulas::DPS) Shared_Formulas::DPS(false);
}

float Data_Manager::Relic_Percent(Level_State state) {
  // Uses find instead of the index operator, so asking for a stat outside the cache gives 0
  // without adding an entry.
  auto it = Relics_Counting.find(state);
  return it == Relics_Counting.end() ? 0.0f : it->second;
}

// ---- summon levels and gauge -------------------------------------------------------------

namespace {

// The last row whose threshold is reached wins, so thresholds should rise down the table: with 0,
// 50 and 150, 70 pulls give level 1. If no row matches, level keeps its old value.
void Level_By_Pointer(int pulls, int& level) {
  for (size_t r = 0; r < P_Data::Gacha.size(); ++r) {
    auto pointer = P_Data::Gacha[r].Whole("RelicPointer");
    if (pointer && *pointer <= pulls) level = static_cast<int>(r);
  }
}

}  // namespace

void Data_Manager::LevelRelic() { Level_By_Pointer(data.Gacha_Relic, RelicLevel); }
// Equipment levels use the same RelicPointer thresholds as relics, only with their own pull count.
void Data_Manager::LevelEquipment() { Level_By_Pointer(data.Gacha_Equipment, EquipmentLevel); }

float Data_Manager::Now_Gage() {
  // Avoids dividing by zero. Otherwise 9 of 30 gives 0.3, and a count above MaxGage gives more
  // than 1, as the result is not capped.
  if (MaxGage <= 0) return 0;
  return static_cast<float>(Gage_Count) / static_cast<float>(MaxGage);
}

// ---- coin stat rows -------------------------------------------------------------------------

int Data_Manager::idx(Data_Set stat) {
  switch (stat) {
    case Data_Set::ATK: return data.ATK_idx;
    case Data_Set::SP: return data.SP_idx;
    case Data_Set::HP: return data.HP_idx;
    case Data_Set::Defense: return data.Defense_idx;
    case Data_Set::AT_Speed: return data.AT_Speed_idx;
    case Data_Set::Critical_Percentage: return data.Critical_Percentage_idx;
    case Data_Set::Critical_Damage: return data.Critical_Damage_idx;
    // Stats without a coin upgrade count as 0; coin treats them the same way.
    default: return 0;
  }
}

double Data_Manager::coin(Data_Set stat) {
  switch (stat) {
    case Data_Set::ATK: return data.ATK_Coin;
    case Data_Set::SP: return data.SP_Coin;
    case Data_Set::HP: return data.HP_Coin;
    case Data_Set::Defense: return data.Defense_Coin;
    case Data_Set::AT_Speed: return data.AT_Speed_Coin;
    case Data_Set::Critical_Percentage: return data.Critical_Percentage_Coin;
    case Data_Set::Critical_Damage: return data.Critical_Damage_Coin;
    default: return 0;
  }
}

// Formats the current bonus, or with Next the bonus after one more upgrade: Plus_ATK 5 with a next
// step of 3 is shown as 8.
std::string Data_Manager::idx_string(Data_Set stat, bool Next) {
  // As lambdas, the steps are worked out only in the case that needs them, and each stat uses the
  // double or float formula that fits its field.
  auto next_double = [&] { return Next ? Shared_Formulas::Get_Value_Double(stat, idx(stat)) : 0.0; };
  auto next_float = [&] { return Next ? Shared_Formulas::Get_Value_Float(stat, idx(stat)) : 0.0f; };
  switch (stat) {
    case Data_Set::ATK: return ExtensionMethods::ToCurrencyString(data.Plus_ATK + next_double());
    case Data_Set::SP: return ExtensionMethods::ToCurrencyString(data.Plus_SP + next_double());
    case Data_Set::HP: return ExtensionMethods::ToCurrencyString(data.Plus_HP + next_double());
    case Data_Set::Defense: return ExtensionMethods::ToCurrencyString(data.Plus_Defense + next_double());
    case Data_Set::AT_Speed: return engine::FormatFixed(data.Plus_AT_Speed + next_float(), 2);
    case Data_Set::Critical_Percentage: return engine::FormatFixed(data.Plus_Critical_Percentage + next_float(), 2) + "%";
    case Data_Set::Critical_Damage: return engine::FormatDouble(data.Plus_Critical_Damage + next_double()) + "%";
    default: return "";
  }
}
