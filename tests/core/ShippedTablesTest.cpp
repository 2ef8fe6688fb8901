// The rules the game core relies on, checked on the tables that ship with the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Paths.h"
#include "game/core/Character_Manager.h"
#include "game/core/Data_Manager.h"
#include "game/core/Game_Enums.h"
#include "game/core/Localization_Manager.h"
#include "game/core/String_Manager.h"
#include "game/core/Text_Split.h"
#include "tests/core/CoreFixture.h"

namespace {

// The heroes that have a skill routine; the roster is exactly these.
const std::vector<std::string> kHeroes = {
    "Barbarian", "Energy",  "Flower",  "Flame",         "Warrior",   "Hunter",   "Wizard",     "Knife",
    "CarryMan",  "AngelKnight", "General", "Druid",     "Ironclad",  "Prosecutor", "Doll",     "Mermaid",
    "Gangster",  "Priest",  "BlackMagician", "Frozen",  "IceSpirit", "Axe",      "Ninja",      "Stormman",
    "Bandit",    "Knight",  "Pirate",  "Bow",           "Fighting",  "Umbrella", "Longhair",   "MonkeyKing",
    "MonkMaster"};

// The codes come from the manager itself, so a language added there makes every check below ask
// for its column, with no list to update here.
const std::vector<std::string>& Codes() { return Localization_Manager::Codes(); }

// Points the data folder at the shipped tables for one test and loads them. Tests that read the
// tables directly need nothing more; those that build managers reset the run and load again for
// each language.
class ShippedTables : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    const char* dir = std::getenv("IDLE_DATA_DIR");
    // A fatal failure here makes GoogleTest skip the test body, so a missing variable gives one
    // clear message instead of a string of failures about empty tables.
    ASSERT_NE(dir, nullptr) << "IDLE_DATA_DIR must point at the repository's data folder";
    previous_ = engine::Paths::DataDir();
    // The folder has to be set before Load, which reads the tables from it.
    engine::Paths::SetDataDir(dir);
    P_Data::Load();
  }
  void TearDown() override {
    engine::Paths::SetDataDir(previous_);
    CoreFixture::TearDown();
  }
  // The data folder in use before SetUp changed it. It is read before SetDataDir overwrites it and
  // put back in TearDown, because the setting is global and outlives the fixture.
  std::filesystem::path previous_;
};

// Every language column of a row holds a text.
void ExpectAllLanguages(const Table_Row& row, const std::string& where, const std::string& prefix = "") {
  for (const auto& code : Codes()) {
    // The prefix selects a second family of language columns in the same row: with "Skill_" and
    // the code kr, the column read is Skill_kr.
    EXPECT_FALSE(row.Text(prefix + code).empty()) << where << ": column " << prefix + code << " is empty";
  }
}

// Collects the distinct numbered placeholders of a text. Order and repetition are lost on purpose:
// "{1} of {0}, {0}" gives the set {0}, {1}, so a translation may move or repeat a placeholder but
// not drop or add one.
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder("\\{[0-9]+\\}");
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) found.insert(it->str());
  return found;
}

// Removes every well-formed placeholder and looks for braces in what remains. "{0} gold" leaves "
// gold" and passes; "{0 gold" and "{}" keep their braces and are reported, since the pattern needs
// at least one digit and both braces.
bool HasStrayBrace(const std::string& text) {
  static const std::regex placeholder("\\{[0-9]+\\}");
  const std::string rest = std::regex_replace(text, placeholder, "");
  return rest.find('{') != std::string::npos || rest.find('}') != std::string::npos;
}

TEST_F(ShippedTables, EveryTableLoadsWithAHeaderAndRows) {
  // The exact count makes a table dropped from the list fail here, which the loop alone could not
  // notice.
  ASSERT_EQ(P_Data::Files().size(), 25u);
  for (const auto& f : P_Data::Files()) EXPECT_FALSE(f.table->empty()) << "Datas/" << f.file << " has no rows";
}

// Three checks together pin the roster: equal size, no name twice, and equal sets of names. The
// order matters just for the first three rows, which are compared by index.
TEST_F(ShippedTables, HeroTableHoldsExactlyTheHeroesWithStartingPartyFirst) {
  const auto& table = P_Data::Character_Data;
  ASSERT_EQ(table.size(), kHeroes.size());
  EXPECT_EQ(table[0].Text("Name"), "Axe");
  EXPECT_EQ(table[1].Text("Name"), "Bow");
  EXPECT_EQ(table[2].Text("Name"), "Wizard");
  std::set<std::string> names;
  std::set<std::string> rarities;
  for (size_t i = 0; i < table.size(); ++i) {
    const auto& row = table[i];
    // insert().second is false when the name was already in the set, so the message points at the
    // second of the two rows.
    EXPECT_TRUE(names.insert(row.Text("Name")).second) << "row " << i << ": hero appears twice";
    rarities.insert(row.Text("Rarity"));
    for (const char* column : {"ATK", "SP", "HP", "Defense"}) {
      // Tests that a number is present, not what it is: a stat of 0 passes.
      EXPECT_TRUE(row.Number(column).has_value()) << "row " << i << " " << column;
    }
  }
  EXPECT_EQ(names, std::set<std::string>(kHeroes.begin(), kHeroes.end()));
  // Set equality works in both directions. A misspelt rarity fails, and so does a rarity in this
  // list that no hero has.
  EXPECT_EQ(rarities, (std::set<std::string>{"Common", "UnCommon", "Rare", "Hero", "Legendary"}));
  // All nineteen heroes that fight with attack power are in the roster.
  EXPECT_EQ(std::count_if(kHeroes.begin(), kHeroes.end(),
                          [](const std::string& h) { return Character_Manager::typeCounting(h) == "ATK"; }),
            19);
}

// Builds the text and hero holders once per language, as a run of the game in that language would,
// and demands a silent log and full texts each time.
TEST_F(ShippedTables, EveryHeroBuildsWithTextsInEveryLanguage) {
  for (const auto& code : Codes()) {
    // Each pass starts from a reset run with reloaded tables, so what the previous language built
    // can't satisfy the checks for this one.
    Base_Manager::Reset_Run();
    P_Data::Load();
    // Set before the Init calls, so that the holders are filled with the texts of this language.
    Localization_Manager::LocalAccess = code;
    // Capturing starts after the reset and the load, so the two counts below cover the messages of
    // the two Init calls.
    engine::LogCapture log;
    Base_Manager::s_String->Init(P_Data::String_Data);
    Base_Manager::s_Character->Init(P_Data::Character_Data);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << code;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << code;
    // Fatal, so a wrong hero count ends the whole test and the remaining languages aren't tried.
    ASSERT_EQ(Character_Manager::Character_Holder.size(), kHeroes.size()) << code;
    for (const auto& [key, hero] : Character_Manager::Character_Holder) {
      EXPECT_FALSE(hero.RealName.empty()) << key << " " << code;
      EXPECT_FALSE(hero.SkillName01.empty()) << key << " " << code;
      EXPECT_FALSE(hero.SkillName02.empty()) << key << " " << code;
      EXPECT_FALSE(hero.SkillExplane01.empty()) << key << " " << code;
      EXPECT_FALSE(hero.SkillExplane02.empty()) << key << " " << code;
      EXPECT_GE(hero.Speechs.size(), 3u) << key << " " << code;
      EXPECT_FALSE(hero.Info.empty()) << key;
    }
  }
}

// A group is a word and a hero's row number joined by an underscore, such as "SName1_4" for the
// first skill name of row 4. The first loop checks each row and counts its group; the second asks
// for each expected group exactly once.
TEST_F(ShippedTables, HeroTextsHaveOneRowOfEachGroupPerHero) {
  const int heroes = static_cast<int>(P_Data::Character_Data.size());
  std::map<std::string, int> seen;
  for (size_t r = 0; r < P_Data::String_Data.size(); ++r) {
    const auto& row = P_Data::String_Data[r];
    const std::string group = row.Text("GroupNo");
    const auto parts = Text_Split::Split(group, '_');
    ASSERT_EQ(parts.size(), 2u) << "row " << r << ": " << group;
    auto number = engine::ParseInt(parts[1]);
    // The presence test comes first, so the number is read only if it parsed. With 33 heroes the
    // valid numbers run from 0 to 32.
    ASSERT_TRUE(number && *number >= 0 && *number < heroes) << "row " << r << ": " << group;
    ++seen[group];
    ExpectAllLanguages(row, "String_UI " + group);
    for (const auto& code : Codes()) {
      EXPECT_FALSE(HasStrayBrace(row.Text(code))) << group << " " << code;
      // Rows of group "s" hold several lines in one cell, separated by '|'; "a|b|c" is the
      // shortest shape that passes.
      if (parts[0] == "s") {
        EXPECT_GE(Text_Split::Split(row.Text(code), '|').size(), 3u) << group << " " << code;
      }
    }
  }
  for (int i = 0; i < heroes; ++i) {
    for (const char* word : {"Name", "SName1", "SName2", "Skill01", "Skill02", "s"}) {
      // operator[] creates a missing group with a count of 0, so this one comparison catches both
      // an absent row (0) and a doubled one (2).
      EXPECT_EQ(seen[std::string(word) + "_" + std::to_string(i)], 1) << word << "_" << i;
    }
  }
}

// Each row must have a unique key, a text in every language, and the same placeholders throughout,
// so that a text can be filled in with the same arguments whichever language is chosen.
TEST_F(ShippedTables, InterfaceTextsAreCompleteUniqueAndFormatSafe) {
  std::set<std::string> keys;
  for (size_t r = 0; r < P_Data::Localization_Data.size(); ++r) {
    const auto& row = P_Data::Localization_Data[r];
    const std::string key = row.Text("index");
    EXPECT_TRUE(keys.insert(key).second) << "key " << key << " appears twice";
    ExpectAllLanguages(row, "String_Localization " + key);
    // The kr column is the reference that the other languages are compared with.
    const auto placeholders = Placeholders(row.Text("kr"));
    for (const auto& code : Codes()) {
      EXPECT_EQ(Placeholders(row.Text(code)), placeholders) << key << " " << code;
      EXPECT_FALSE(HasStrayBrace(row.Text(code))) << key << " " << code;
    }
  }
  std::vector<std::string> needed = {"1003", "1011", "1033", "1039", "99",   "100",  "101", "102",
                                     "103",  "107",  "108",  "109",  "110", "1035", "1036", "1037"};
  // Both ends are included, which adds fifteen keys to the sixteen above.
  for (int q = 3000; q <= 3014; ++q) needed.push_back(std::to_string(q));
  for (const auto& key : needed) EXPECT_EQ(keys.count(key), 1u) << "key " << key << " is missing";
}

// A relic's key must equal its row index, so row 5 has the key "5" and a relic can be found by
// either. Inserting or removing a row in the middle therefore means renumbering those after it.
TEST_F(ShippedTables, RelicKeysAreRowNumbersWithStatsAndTexts) {
  const auto& table = P_Data::Relics_Data;
  // Relic numbers start at 0, so a highest number of 27 needs 28 rows.
  EXPECT_GE(table.size(), 28u) << "the relic sets name relics up to 27";
  for (size_t r = 0; r < table.size(); ++r) {
    const auto& row = table[r];
    EXPECT_EQ(row.Text("Key"), std::to_string(r));
    EXPECT_TRUE(Parse_Enum<Rarity>(row.Text("Rarity"))) << "relic " << r;
    // Explane and Value are parallel lists split at '|': the first stat goes with the first value,
    // and so on. Two stats with one value would leave the second without a number, hence the size
    // check.
    const auto stats = Text_Split::Split(row.Text("Explane"), '|');
    const auto values = Text_Split::Split(row.Text("Value"), '|');
    EXPECT_EQ(stats.size(), values.size()) << "relic " << r;
    for (const auto& s : stats) EXPECT_TRUE(Parse_Enum<Level_State>(s)) << "relic " << r << ": " << s;
    for (const auto& v : values) EXPECT_TRUE(engine::ParseFloat(v)) << "relic " << r << ": " << v;
    EXPECT_TRUE(row.Number("Percentage")) << "relic " << r;
    ExpectAllLanguages(row, "relic " + std::to_string(r));
    // The same row is checked a second time for its Skill_ columns, one per language.
    ExpectAllLanguages(row, "relic " + std::to_string(r), "Skill_");
  }
}

TEST_F(ShippedTables, EquipmentTablesHoldThirtyFiveNamedItemsEach) {
  // The list holds addresses, so the loop reads the loaded tables without copying them.
  for (const auto* table : {&P_Data::Weapon, &P_Data::Armor}) {
    EXPECT_GE(table->size(), 35u);
    for (size_t r = 0; r < table->size(); ++r) {
      EXPECT_TRUE(Parse_Enum<Rarity>((*table)[r].Text("Rarity"))) << "row " << r;
      ExpectAllLanguages((*table)[r], "equipment row " + std::to_string(r));
    }
  }
}

// The reward is restricted just for keys whose part before the first underscore is "Hero". The
// other achievements need a unique key, a value and texts, and their reward is left open.
TEST_F(ShippedTables, HeroAchievementsRewardOneOfTheTenStats) {
  const std::set<std::string> stats = {"ATK", "SP", "HP", "Defense", "ATK_Percentage", "SP_Percentage",
                                       "HP_Percentage", "Defense_Percentage", "Critical_Damage", "Drop"};
  std::set<std::string> keys;
  for (const auto& row : P_Data::Archivement) {
    const std::string key = row.Text("Key");
    EXPECT_TRUE(keys.insert(key).second) << key << " appears twice";
    EXPECT_TRUE(row.Number("Value")) << key;
    EXPECT_FALSE(row.Text("Explane").empty()) << key;
    if (Text_Split::Split(key, '_').front() == "Hero") {
      EXPECT_EQ(stats.count(row.Text("Reward")), 1u) << key;
    }
    ExpectAllLanguages(row, "achievement " + key);
  }
}

// The thresholds must rise strictly, since two equal ones would leave a level with no range of its
// own.
TEST_F(ShippedTables, SummonLevelsRiseFromZero) {
  const auto& table = P_Data::Gacha;
  ASSERT_FALSE(table.empty());
  // Whole gives an optional, and an empty optional is not equal to 0, so a missing number fails
  // here too.
  EXPECT_EQ(table.front().Whole("RelicPointer"), 0);
  for (size_t r = 1; r < table.size(); ++r) {
    // Fatal, because the next line reads the value without checking it again.
    ASSERT_TRUE(table[r].Whole("RelicPointer")) << "row " << r;
    EXPECT_GT(*table[r].Whole("RelicPointer"), *table[r - 1].Whole("RelicPointer")) << "row " << r;
  }
}

TEST_F(ShippedTables, UpgradeLevelsRiseAndEveryStatHasNumbers) {
  const auto& table = P_Data::Upgrade_Data;
  ASSERT_FALSE(table.empty());
  // One below the lowest level allowed, so the first row may be level 0 and a negative level
  // fails.
  int previous = -1;
  for (size_t r = 0; r < table.size(); ++r) {
    auto lv = table[r].Whole("LV");
    ASSERT_TRUE(lv) << "row " << r;
    EXPECT_GT(*lv, previous) << "row " << r;
    previous = *lv;
    for (Data_Set s : {Data_Set::ATK, Data_Set::SP, Data_Set::HP, Data_Set::Defense, Data_Set::AT_Speed,
                       Data_Set::Critical_Percentage, Data_Set::Critical_Damage}) {
      // Column names are built from the enum's own names: ATK leads to ATK_Volume and
      // ATK_Coin_Volume. Renaming an enum value therefore means renaming its two columns.
      const std::string name(Enum_Name(s));
      EXPECT_TRUE(table[r].Number(name + "_Volume")) << "row " << r << " " << name;
      EXPECT_TRUE(table[r].Number(name + "_Coin_Volume")) << "row " << r << " " << name;
    }
  }
}

// The loop would pass on an empty table; EveryTableLoadsWithAHeaderAndRows covers that case.
TEST_F(ShippedTables, TrainingRowsNameTheirKind) {
  for (size_t r = 0; r < P_Data::Traning_Data.size(); ++r) {
    EXPECT_TRUE(Parse_Enum<Traning_State>(P_Data::Traning_Data[r].Text("Value0"))) << "row " << r;
  }
}

TEST_F(ShippedTables, CopiesPerLevelAreWholeNumbers) {
  for (size_t r = 0; r < P_Data::Other_Data.size(); ++r) {
    EXPECT_TRUE(P_Data::Other_Data[r].Whole("Value")) << "row " << r;
  }
}

TEST_F(ShippedTables, EveryHeroHasALevelBonusRowFoundByName) {
  std::set<std::string> keys;
  for (const auto& row : P_Data::Status_Data) keys.insert(row.Text("Key"));
  // Compared as sets, so rows may stand in another order than the roster, but a hero without a row
  // and a row without a hero both fail.
  EXPECT_EQ(keys, std::set<std::string>(kHeroes.begin(), kHeroes.end()));
  EXPECT_NE(P_Data::FindValue(P_Data::Status_Data, "Wizard"), nullptr);
}

// Keeps 3600 / Output usable as whole seconds per unit: 1 gives 3600 and 3600 gives 1, while 0
// could not divide and 3601 would give 0. It checks the range, not an exact division, so 7 passes.
TEST_F(ShippedTables, BuildingOutputDividesAnHour) {
  for (size_t r = 0; r < P_Data::IDLE_Data.size(); ++r) {
    auto output = P_Data::IDLE_Data[r].Whole("Output");
    ASSERT_TRUE(output) << "row " << r;
    EXPECT_GE(*output, 1) << "row " << r;
    EXPECT_LE(*output, 3600) << "row " << r;
  }
}

// Builds the player's holders in each language. Errors fail the test here; warnings aren't
// counted, unlike in the hero test above.
TEST_F(ShippedTables, PlayerStateHoldersBuildWithoutComplaint) {
  for (const auto& code : Codes()) {
    Base_Manager::Reset_Run();
    P_Data::Load();
    Localization_Manager::LocalAccess = code;
    engine::LogCapture log;
    Base_Manager::s_Data->Init();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << code;
    EXPECT_EQ(Data_Manager::Relics_Holder.size(), P_Data::Relics_Data.size());
    // Weapons and armor share one holder, so its size has to be the sum of both tables.
    EXPECT_EQ(Data_Manager::Equipment_Holder.size(), P_Data::Weapon.size() + P_Data::Armor.size());
    for (const auto& [key, relic] : Data_Manager::Relics_Holder) EXPECT_FALSE(relic.Name.empty()) << key;
    for (const auto& [key, item] : Data_Manager::Equipment_Holder) EXPECT_FALSE(item.Name.empty()) << key;
  }
}

}  // namespace
