/*
 * Turns rarities, upgrade levels and the heroes on the field into stat numbers. The upgrade
 * getters find a table cell as text and parse it, giving 0 when it holds no number. Attack and
 * defence share one averaging routine, which takes its heroes from the Field_Heroes callback and
 * its bonuses from Data_Manager.
 */
#include "game/core/Shared_Formulas.h"

#include "engine/NumberText.h"
#include "game/core/Data_Manager.h"
#include "game/core/P_Data.h"

std::function<std::vector<Shared_Formulas::Field_Hero>()> Shared_Formulas::Field_Heroes;
std::function<void(bool)> Shared_Formulas::DPS;

int Shared_Formulas::ShowListType_Two(int a_limit) {
  int value = 1;
  // Doubling stops at 30 steps because 2^31 no longer fits a signed 32-bit int.
  for (int i = 0; i < a_limit && i < 30; ++i) value *= 2;
  return value;
}

float Shared_Formulas::RaritySize(Rarity r, int idx) {
  float base = 0;
  switch (r) {
    case Rarity::Common: base = 3.7f; break;
    case Rarity::UnCommon: base = 5.2f; break;
    case Rarity::Rare: base = 8.9f; break;
    case Rarity::Hero: base = 11.3f; break;
    case Rarity::Legendary: base = 14.8f; break;
    default: return 0;
  }
  // Rare with idx 2 gives 8.9 × 4 = 35.6.
  return base * static_cast<float>(ShowListType_Two(idx));
}

namespace {

std::string Upgrade_Cell(Data_Set stat, int value) {
  const Data_Table& table = P_Data::Upgrade_Data;
  if (table.empty()) return {};
  const std::string column = std::string(Enum_Name(stat)) + "_Volume";
  // Rows must ascend by LV: with rows 10, 20 and 30, value 15 takes row 20 and value 35 the last
  // row. A blank cell in the matched row also falls back to the last row.
  for (const auto& row : table) {
    if (row.Int("LV") >= value) {
      std::string cell = row.Text(column);
      if (!cell.empty()) return cell;
      break;
    }
  }
  return table.back().Text(column);
}

double Field_Average(double (*pick)(const Shared_Formulas::Field_Hero&), Level_State relic, Data_Set flat,
                     Data_Set percentage, double plus) {
  // Calling an unset std::function throws, and an empty list would divide zero by zero below.
  if (!Shared_Formulas::Field_Heroes) return 0;
  const auto heroes = Shared_Formulas::Field_Heroes();
  if (heroes.empty()) return 0;
  const auto achievement = Data_Manager::Get_Archievement();
  const double r = static_cast<double>(Data_Manager::Relic_Percent(relic) / 100.0f);
  double sum = 0;
  for (const auto& hero : heroes) {
    const double a = pick(hero);
    // Both percentages apply to the hero's own stat, so they add up instead of compounding: stat
    // 100, plus 5, relic 20%, flat 10 and achievement 50% give 100 + 5 + 20 + 10 + 50 = 185.
    sum += a + plus + a * r + achievement.at(flat) + a * (achievement.at(percentage) / 100.0);
  }
  return sum / static_cast<double>(heroes.size());
}

}  // namespace

double Shared_Formulas::Get_Value_Double(Data_Set upgrade_data, int value) {
  return engine::ParseDouble(Upgrade_Cell(upgrade_data, value)).value_or(0);
}

float Shared_Formulas::Get_Value_Float(Data_Set upgrade_data, int value) {
  return engine::ParseFloat(Upgrade_Cell(upgrade_data, value)).value_or(0);
}

double Shared_Formulas::Damage() {
  return Field_Average([](const Field_Hero& h) { return h.Damage; }, Level_State::ATK, Data_Set::ATK,
                       Data_Set::ATK_Percentage, Data_Manager::data.Plus_ATK);
}

double Shared_Formulas::Armor() {
  return Field_Average([](const Field_Hero& h) { return h.defense; }, Level_State::Defense, Data_Set::Defense,
                       Data_Set::Defense_Percentage, Data_Manager::data.Plus_Defense);
}

void Shared_Formulas::Reset() {
  Field_Heroes = nullptr;
  DPS = nullptr;
}
