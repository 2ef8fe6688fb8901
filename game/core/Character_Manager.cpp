/*
 * Builds the hero roster from the hero table, keeps the party slots, and turns a hero's record
 * plus the game's bonus sources into hit points and damage figures. Init comes first: it copies
 * the table and has SetData parse the rows into Character_Holder, whose records the rarity lists
 * point at. LevelCheck rewrites the stats in those records from the table's base values, and the
 * damage operations read them through Gather. The roster state is static, so instances of the
 * class share it until Reset clears it.
 */
#include "game/core/Character_Manager.h"

// Sections: static state; roster from the hero table; party slots and small
// questions; stat formulas (shared inputs, then the four operations).
#include <algorithm>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Random.h"
#include "game/core/Base_Manager.h"
#include "game/core/Data_Manager.h"
#include "game/core/P_Data.h"
#include "game/core/Shared_Formulas.h"
#include "game/core/String_Manager.h"
#include "game/core/Text_Split.h"
#include "game/core/Tycoon_Manager.h"

// ---- static state ------------------------------------------------------------------

Data_Table Character_Manager::Data;
// The rarity lists keep raw pointers into this holder, so a record must stay in place while a list
// names it.
Holder<Character_Data> Character_Manager::Character_Holder;
std::map<std::string, engine::Handle<Character>> Character_Manager::Get_Holder;
std::map<std::string, engine::Handle<Character>> Character_Manager::Death_unit;
std::vector<Character_Data*> Character_Manager::Common, Character_Manager::UnCommon, Character_Manager::Rare,
    Character_Manager::Hero, Character_Manager::Legendary;
// Reset repeats this starting party, so change both together. An empty string marks a free slot.
std::array<std::string, 8> Character_Manager::Equipment_Character = {"Axe", "Bow", "Wizard", "", "", "", "", ""};
std::array<double, 8> Character_Manager::CharacterDPS{};
// Training bonuses in percent, refilled by TraningCheck; the formulas divide them by 100.
double Character_Manager::T_ATK = 0;
double Character_Manager::T_SP = 0;
double Character_Manager::T_HP = 0;
std::function<void(const std::string&)> Character_Manager::Unit_Reload;

void Character_Manager::Reset() {
  Data.clear();
  Character_Holder.clear();
  Get_Holder.clear();
  Death_unit.clear();
  for (auto* list : {&Common, &UnCommon, &Rare, &Hero, &Legendary}) list->clear();
  Equipment_Character = {"Axe", "Bow", "Wizard", "", "", "", "", ""};
  CharacterDPS = {};
  T_ATK = T_SP = T_HP = 0;
  Unit_Reload = nullptr;
}

// ---- roster from the hero table ------------------------------------------------------

namespace {

// Letter case is ignored, so TRUE reads as true. Other text gives nullopt rather than false, which
// makes Hero_From_Row refuse the row.
std::optional<bool> Parse_Flag(const std::string& text) {
  std::string t = text;
  std::transform(t.begin(), t.end(), t.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  if (t == "true" || t == "1") return true;
  if (t == "false" || t == "0") return false;
  return std::nullopt;
}

// Builds one hero from its row; nullopt (with the reason) when the row breaks the table's rules.
std::optional<Character_Data> Hero_From_Row(const Table_Row& row, std::string& problem) {
  Character_Data c;
  auto bad = [&](const std::string& column) {
    problem = "column \"" + column + "\" holds '" + row.Text(column) + "'";
    return std::nullopt;
  };
  c.Name = row.Text("Name");
  if (c.Name.empty()) return bad("Name");
  auto range = engine::ParseFloat(row.Text("Range"));
  if (!range) return bad("Range");
  c.Range = *range;
  for (auto [column, field] : {std::pair{"ATK", &c.ATK}, {"SP", &c.SP}, {"HP", &c.HP}, {"Defense", &c.Defense}}) {
    auto n = row.Number(column);
    if (!n) return bad(column);
    *field = *n;
  }
  auto rarity = Parse_Enum<Rarity>(row.Text("Rarity"));
  if (!rarity) return bad("Rarity");
  c.rarity = *rarity;
  auto near = Parse_Flag(row.Text("Bullet"));
  if (!near) return bad("Bullet");
  c.Near = *near;
  auto cool = engine::ParseFloat(row.Text("Cooltime"));
  if (!cool) return bad("Cooltime");
  c.Cooltime = *cool;
  auto position = Parse_Enum<Character_State_Type>(row.Text("Position"));
  if (!position) return bad("Position");
  c.cc_type = *position;
  // The two columns are parallel lists: 150|20 with ATK|HP gives two Info entries, 150 for ATK and
  // 20 for HP. Unequal lengths refuse the row, as the pairs could not be matched.
  const auto values = Text_Split::Split(row.Text("Value"), '|');
  const auto states = Text_Split::Split(row.Text("ValueEnum"), '|');
  if (values.size() != states.size()) return bad("ValueEnum");
  for (size_t j = 0; j < values.size(); ++j) {
    auto v = engine::ParseInt(values[j]);
    if (!v) return bad("Value");
    auto s = Parse_Enum<Level_State>(states[j]);
    if (!s) return bad("ValueEnum");
    // Order matters here: SkillDamage reads the first entry of Info.
    c.Info.push_back(CharacterSkillInfo{static_cast<int>(*v), *s});
  }
  return c;
}

}  // namespace

// Base_Manager::s_String has to be set before this call if heroes are to get their texts, since
// SetData copies them while it builds each record.
void Character_Manager::Init(const Data_Table& data) {
  // Kept because LevelCheck goes back to the base stats for each recalculation.
  Data = data;
  TraningCheck();
  SetData();
}

// Adds to the roster without clearing it, so run Reset before a second load. A faulty row costs
// only its own hero.
void Character_Manager::SetData() {
  String_Manager* texts = Base_Manager::s_String.get();
  for (size_t i = 0; i < Data.size(); ++i) {
    std::string problem;
    auto hero = Hero_From_Row(Data[i], problem);
    if (!hero) {
      engine::Debug::LogError("Character row " + std::to_string(i) + ": " + problem + "; hero skipped");
      continue;
    }
    if (Character_Holder.ContainsKey(hero->Name)) {
      engine::Debug::LogError("Character row " + std::to_string(i) + ": hero '" + hero->Name +
                              "' appears again; row skipped");
      continue;
    }
    // Texts are keyed by table row, and skipped rows count too, so a refused hero does not shift
    // the texts of the heroes after it.
    const int number = static_cast<int>(i);
    if (texts) {
      auto it = texts->Character_String.find(number);
      if (it != texts->Character_String.end()) {
        hero->RealName = it->second.Name;
        hero->SkillName01 = it->second.SkillName01;
        hero->SkillName02 = it->second.SkillName02;
        hero->SkillExplane01 = it->second.SkillExplane01;
        hero->SkillExplane02 = it->second.SkillExplane02;
      }
      hero->Speechs = texts->ReturnSpeech(number);
    }
    if (hero->Speechs.size() < 3) {
      engine::Debug::LogWarning("hero '" + hero->Name + "' has " + std::to_string(hero->Speechs.size()) +
                                " speech lines; three are expected");
    }
    // Rows 0 to 2 start with a Count of 1, the others with 0. The test uses the row number, so row
    // 3 does not step in when one of the three is skipped.
    hero->Count = i < 3 ? 1 : 0;
    hero->Level = 0;
    // Copied out first, because the next statement moves the record and its Name away.
    const std::string key = hero->Name;
    Character_Holder.Add(key, std::move(*hero));
    ListCounting(Character_Holder.Find(key));
  }
}

void Character_Manager::ListCounting(Character_Data* record) {
  switch (record->rarity) {
    case Rarity::Common: Common.push_back(record); break;
    case Rarity::UnCommon: UnCommon.push_back(record); break;
    case Rarity::Rare: Rare.push_back(record); break;
    case Rarity::Hero: Hero.push_back(record); break;
    case Rarity::Legendary: Legendary.push_back(record); break;
  }
}

// ---- party slots and small questions ----------------------------------------------------

void Character_Manager::Set_Character(const std::string& name) {
  // The first free slot wins, even a gap: with Bow removed from Axe, Bow, Wizard, the next hero
  // goes to slot 1, not slot 3. A full party stays unchanged.
  for (auto& slot : Equipment_Character) {
    if (slot.empty()) {
      slot = name;
      return;
    }
  }
  engine::Debug::Log("Return");
}

void Character_Manager::Disable_Character(const std::string& name) {
  for (auto& slot : Equipment_Character) {
    if (slot == name) {
      slot.clear();
      return;
    }
  }
}

void Character_Manager::Change_Character(int location, const std::string& name) {
  if (location < 0 || location >= static_cast<int>(Equipment_Character.size())) return;
  auto& slot = Equipment_Character[static_cast<size_t>(location)];
  if (slot != name) slot = name;
}

std::string Character_Manager::Return_Speech(const std::string& name) const {
  const Character_Data* hero = Character_Holder.Find(name);
  if (!hero || hero->Speechs.empty()) return "";
  // At most the first three lines take part, fewer if the hero has fewer. The draw is used
  // directly as an index, so it relies on Range leaving out its upper bound.
  const int lines = static_cast<int>(std::min<size_t>(3, hero->Speechs.size()));
  return hero->Speechs[static_cast<size_t>(engine::Random::Range(0, lines))];
}

// Gives just the opening colour tag; closing it is left to the caller. States without a colour
// give an empty string.
std::string Character_Manager::ColorInfo(Level_State state) {
  switch (state) {
    case Level_State::ATK: return "<color=#FF0000>";
    case Level_State::SP: return "<color=#002DFF>";
    case Level_State::HP: return "<color=#60FF40>";
    case Level_State::Defense: return "<color=#FFF600>";
    case Level_State::Skill01: return "<color=#78C9FF>";
    case Level_State::Speed: return "<color=#00E8FF>";
    case Level_State::Critical_Percentage: return "<color=#FF0092>";
    default: return "";
  }
}

// Decides which stat a hero fights with: Gather uses ATK bonuses for the listed names and SP
// bonuses for the rest. A new attacker has to be listed under its exact table name, or it is
// calculated as SP.
std::string Character_Manager::typeCounting(const std::string& name) {
  static const std::vector<std::string> attackers = {
      "Barbarian", "Warrior", "Hunter",   "Knife", "CarryMan", "General", "Ironclad", "Prosecutor", "Gangster", "Axe",
      "Ninja",     "Bandit",  "Knight",   "Pirate", "Bow",     "Fighting", "Longhair", "MonkeyKing", "MonkMaster"};
  return std::find(attackers.begin(), attackers.end(), name) != attackers.end() ? "ATK" : "SP";
}

// Adds to the slot's running total rather than replacing it; a slot outside the array is ignored.
void Character_Manager::SetCharacter_DPS(int slot, double amount) {
  if (slot < 0 || slot >= static_cast<int>(CharacterDPS.size())) return;
  CharacterDPS[static_cast<size_t>(slot)] += amount;
}

double Character_Manager::AllDPS() const {
  double sum = 0;
  for (double d : CharacterDPS) sum += d;
  return sum;
}

// ---- stat formulas ----------------------------------------------------------------------------

double Character_Manager::RarityCounting(Rarity rarity) {
  // The factor scales level growth in LevelCheck and the flat bonuses Plus_ATK, Plus_SP and
  // Plus_HP.
  switch (rarity) {
    case Rarity::UnCommon: return 1.3;
    case Rarity::Rare: return 1.6;
    case Rarity::Hero: return 2.4;
    case Rarity::Legendary: return 4.0;
    default: return 1.0;
  }
}

double Character_Manager::CountingCheck(const std::string& id) {
  static const std::map<std::string, double> sets = {{"10", 15}, {"12", 15}, {"14", 20}, {"16", 20},
                                                     {"22", 30}, {"23", 25}, {"25", 10}, {"27", 20}};
  auto it = sets.find(id);
  return it == sets.end() ? 0 : it->second;
}

// Starts again from zero, so repeated calls do not add up. Slots and table rows are matched by
// index, and a slot without a readable row adds nothing.
void Character_Manager::TraningCheck() {
  T_ATK = T_SP = T_HP = 0;
  const auto& slots = Base_Manager::T_Class;
  for (size_t i = 0; i < slots.size(); ++i) {
    Traning_State kind = Traning_State::None;
    if (i < P_Data::Traning_Data.size()) {
      kind = Parse_Enum<Traning_State>(P_Data::Traning_Data[i].Text("Value0")).value_or(Traning_State::None);
    }
    double* field = nullptr;
    double small = 0, large = 0;
    switch (kind) {
      case Traning_State::Traning_ATK: field = &T_ATK; small = 3; large = 15; break;
      case Traning_State::Traning_SP: field = &T_SP; small = 3; large = 15; break;
      case Traning_State::Traning_HP: field = &T_HP; small = 12; large = 60; break;
      default: break;
    }
    if (!field) continue;
    const TrainingClass& slot = slots[i];
    // The value -1 marks an unset check. An ATK slot with both checks set and Special on adds 3 +
    // 3 + 15 = 21 percent; an HP slot like it adds 12 + 12 + 60 = 84.
    if (slot.valueCheckOne != -1) *field += small;
    if (slot.valueCheckTwo != -1) *field += small;
    if (slot.Special) *field += large;
  }
}

std::map<Data_Set, float> Character_Manager::Sanctuary_Sums() {
  std::map<Data_Set, float> sums;
  for (const auto& entry : Text_Split::Split(Data_Manager::data.SantuaryEffect, '|')) {
    // A null entry ends the reading, while an entry without a dash is passed over:
    // ATK-5|SP-3|null-0|ATK-7 gives ATK 5 and SP 3.
    if (entry.find("null") != std::string::npos) break;
    const auto dash = entry.find('-');
    if (dash == std::string::npos) continue;
    auto stat = Parse_Enum<Data_Set>(std::string_view(entry).substr(0, dash));
    auto value = engine::ParseFloat(std::string_view(entry).substr(dash + 1));
    if (stat && value) sums[*stat] += *value;
  }
  return sums;
}

double Character_Manager::Relic_Set_Sum(const std::string& kind) {
  static const std::vector<std::string> atk = {"12", "16", "23", "27", "25"};
  static const std::vector<std::string> sp = {"10", "14", "22", "27", "25"};
  const auto& keys = kind == "ATK" ? atk : sp;
  double sum = 0;
  for (const auto& slot : Text_Split::Split(Data_Manager::data.EquipmentRelic, '_')) {
    // Ids are compared whole, so -1 matches nothing. The text 12_16_-1_-1_-1 gives 15 + 20 = 35
    // for ATK and 0 for SP.
    if (std::find(keys.begin(), keys.end(), slot) != keys.end()) sum += CountingCheck(slot);
  }
  return sum;
}

namespace {

// Everything the damage operations read, gathered at the moment of the call.
struct Bonus_Inputs {
  const Character_Data* R = nullptr;
  bool atk = true;
  double f = 1, A = 0, P = 0, d = 0;
  double RC = 0;  // RC / 100, divided in single precision
  double T = 0, AF = 0, AP = 0, S = 0, RS = 0, G = 0;
  double E = 0;  // E / 100, divided in single precision
  double U = 0, B = 0;
};

// Settles the ATK or SP side once, so the three damage operations work from the same figures. An
// unknown hero is logged and gives nullopt, which the callers turn into 0.
std::optional<Bonus_Inputs> Gather(const std::string& key) {
  const Character_Data* R = Character_Manager::Character_Holder.Find(key);
  if (!R) {
    engine::Debug::LogError("no hero '" + key + "' in the roster");
    return std::nullopt;
  }
  // Has to come before T_ATK and T_SP are read below, since it refills them.
  Character_Manager::TraningCheck();
  Bonus_Inputs in;
  in.R = R;
  in.atk = Character_Manager::typeCounting(key) == "ATK";
  in.f = Character_Manager::RarityCounting(R->rarity);
  in.A = in.atk ? R->ATK : R->SP;
  in.P = in.atk ? Data_Manager::data.Plus_ATK : Data_Manager::data.Plus_SP;
  // The levelled stat plus the upgrade bonus times the rarity factor: ATK 20 with Plus_ATK 5 on a
  // hero of rarity Hero gives 20 + 5 * 2.4 = 32.
  in.d = in.A + in.P * in.f;
  in.RC = static_cast<double>(Data_Manager::Relic_Percent(in.atk ? Level_State::ATK : Level_State::SP) / 100.0f);
  in.T = in.atk ? Character_Manager::T_ATK : Character_Manager::T_SP;
  const auto achievement = Data_Manager::Get_Archievement();
  // Get_Archievement seeds the four stats asked for here with 0, so at() finds them even without
  // achievements.
  in.AF = achievement.at(in.atk ? Data_Set::ATK : Data_Set::SP);
  in.AP = achievement.at(in.atk ? Data_Set::ATK_Percentage : Data_Set::SP_Percentage);
  const auto sanctuary = Character_Manager::Sanctuary_Sums();
  auto s = sanctuary.find(in.atk ? Data_Set::ATK : Data_Set::SP);
  in.S = s == sanctuary.end() ? 0.0 : static_cast<double>(s->second);
  in.RS = Character_Manager::Relic_Set_Sum(in.atk ? "ATK" : "SP");
  // Level 0 gives 0.1 and level 9 gives 1.0; dividing by a double keeps the fraction.
  in.G = (Tycoon_Manager::tycoon_Data.GuardianLevel + 1) / 10.0;
  in.E = static_cast<double>(Data_Manager::EquipmentATKPercentage("Weapon") / 100.0f);
  in.U = Shared_Formulas::Damage();
  in.B = Tycoon_Manager::tycoon_Data.Buff[0];
  return in;
}

}  // namespace

// Works from the table's base values, not from the record's current stats, so repeated calls do
// not compound.
void Character_Manager::LevelCheck(int refresh) {
  for (const auto& row : Data) {
    Character_Data* R = Character_Holder.Find(row.Text("Name"));
    if (!R) continue;  // a row the roster refused; already reported
    // A base ATK of 10 on a Rare hero at level 2 gets a scale of 1.6 * 2 = 3.2 and becomes 10 + 32
    // = 42. Level 0 leaves the base value.
    const double scale = RarityCounting(R->rarity) * R->Level;
    R->ATK = row.Double("ATK") + row.Double("ATK") * scale;
    R->SP = row.Double("SP") + row.Double("SP") * scale;
    R->HP = row.Double("HP") + row.Double("HP") * scale;
    R->Defense = row.Double("Defense") + row.Double("Defense") * scale;
    // Comes after the stats are written, because the callback loads the unit from this record.
    if (Get_Holder.count(R->Name) && Unit_Reload) Unit_Reload(R->Name);
  }
  if (refresh != 0 && Shared_Formulas::DPS) Shared_Formulas::DPS(true);
}

// Reads T_HP as the last TraningCheck left it; unlike Gather, it does not refresh the training
// sums itself.
double Character_Manager::RealHp(const std::string& key) const {
  const Character_Data* R = Character_Holder.Find(key);
  if (!R) return 0;
  const double H = R->HP;
  const double relic = static_cast<double>(Data_Manager::Relic_Percent(Level_State::HP) / 100.0f);
  // For a Rare hero with HP 200, Plus_HP 100, 10 percent from relics and 12 from training: 200 +
  // 160 + 20 + 24 = 404.
  return H + Data_Manager::data.Plus_HP * RarityCounting(R->rarity) + H * relic + H * (T_HP / 100.0);
}

double Character_Manager::realDamage(const std::string& key) const {
  auto in = Gather(key);
  if (!in) return 0;
  const double d = in->d;
  // With d = 32, a relic share of 0.1, 21 percent training and the buff running, terms 1 to 4 give
  // 32 + 3.2 + 6.72 + 9.6 = 51.52.
  return d                                   // 1
         + d * in->RC                        // 2
         + d * (in->T / 100.0)               // 3
         + (in->B >= 0 ? d * 0.3 : 0.0)      // 4: the first town buff, running while 0 or more
         + in->AF                            // 5
         + (d + in->AP / 100.0)              // 6
         + in->U * in->G                     // 7
         + d * in->G * in->E                 // 8
         + d * in->S                         // 9
         + in->RS * d / 100.0;               // 10
}

// Has no town buff term, unlike realDamage, and adds the flat achievement bonus AF only for SP
// heroes.
double Character_Manager::SkillDamage(const std::string& key) const {
  auto in = Gather(key);
  if (!in) return 0;
  const double d = in->d;
  // Only the first Info entry counts. A Damage_Value of 250 becomes the factor 2.5; a hero without
  // entries gets 0, which drops the relic-set term.
  const int skillValue = in->R->Info.empty() ? 0 : in->R->Info.front().Damage_Value;
  const double skillScale = static_cast<double>(static_cast<float>(skillValue) / 100.0f);
  return d + d * in->RC + d * (in->T / 100.0) + (d + in->AP / 100.0) + in->U * in->G + d * in->G * in->E +
         d * in->S + (in->atk ? 0.0 : in->AF) + (in->RS * d / 100.0) * skillScale;
}

double Character_Manager::realCharacterInfo(const std::string& key) const {
  auto in = Gather(key);
  if (!in) return 0;
  const double d = in->d;
  return d + d * in->RC + d * (in->T / 100.0) + in->AF + (d + in->AP / 100.0) + in->U * in->G +
         in->R->ATK * in->G * in->E + d * in->S + in->RS * d / 100.0;
}
