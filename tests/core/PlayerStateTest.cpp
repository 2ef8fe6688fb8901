/*
 * Feeds small CSV tables to the game's data manager and checks what it derives from them: the
 * relic, equipment and achievement holders, the stat sums, the summon levels and the texts of the
 * coin stat rows. A test usually hands over a table with SetTable, runs one of the manager's
 * builders and then reads static members of Data_Manager. The holders and the live record are
 * static too, so tests change levels, counts and record fields directly between the build and the
 * query.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "game/core/Data_Manager.h"
#include "game/core/Localization_Manager.h"
#include "game/core/Shared_Formulas.h"
#include "tests/core/CoreFixture.h"

namespace {

class PlayerState : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // Item names are expected from the "en" and "Skill_en" columns, so the language is chosen
    // before a test builds its items.
    Localization_Manager::LocalAccess = "en";
  }
  Data_Manager& dm() { return *Base_Manager::s_Data; }
};

// A cell can carry several stats parted by bars, with Value split the same way: "HP|ATK" with
// "3|1.5" gives HP 3 and ATK 1.5.
constexpr const char* kRelics =
    "Key,Rarity,Explane,Value,Percentage,kr,en,jp,zh-chs,zh-cht,vn,fr,Skill_kr,Skill_en,Skill_jp,Skill_zh-chs,"
    "Skill_zh-cht,Skill_vn,Skill_fr\n"
    "0,Common,ATK,2,0,k,Ring,j,s,t,v,f,sk,Ring skill,sj,ss,st,sv,sf\n"
    "1,Legendary,\"HP|ATK\",\"3|1.5\",0.5,k,Crown,j,s,t,v,f,sk,Crown skill,sj,ss,st,sv,sf\n";

TEST_F(PlayerState, RelicsAreBuiltFromTheirRowsAndAllCountForTheBonus) {
  SetTable(P_Data::Relics_Data, kRelics);
  dm().Init();
  ASSERT_EQ(Data_Manager::Relics_Holder.size(), 2u);
  // Holders are looked up by the text of the Key column, not by a number.
  const Relic_Data* crown = Data_Manager::Relics_Holder.Find("1");
  ASSERT_NE(crown, nullptr);
  EXPECT_EQ(crown->Name, "Crown");
  EXPECT_EQ(crown->PlusSkill, "Crown skill");
  EXPECT_FLOAT_EQ(crown->percentage, 0.5f);
  EXPECT_EQ(crown->states, (std::vector<Level_State>{Level_State::HP, Level_State::ATK}));
  EXPECT_EQ(Data_Manager::R_Legendary.size(), 1u);
  // Neither relic is owned; both count.
  EXPECT_FLOAT_EQ(Data_Manager::Relics_Counting[Level_State::ATK], 2 + 1.5f);
  EXPECT_FLOAT_EQ(Data_Manager::Relics_Counting[Level_State::HP], 3);
  // A stat that no relic names reads as 0.
  EXPECT_FLOAT_EQ(Data_Manager::Relics_Counting[Level_State::Skill02], 0);
}

TEST_F(PlayerState, RelicBonusDoublesEveryTenLevels) {
  // Level 19 contains one full ten, so the base value 2 becomes 4; level 9 contains none and stays
  // at 2.
  EXPECT_FLOAT_EQ(Data_Manager::Relic_Value(2, 19), 4);
  EXPECT_FLOAT_EQ(Data_Manager::Relic_Value(2, 9), 2);
  SetTable(P_Data::Relics_Data, kRelics);
  dm().Init();
  Data_Manager::Relics_Holder.at("0").Level = 19;
  // Changing a level does not touch the sums, so they must be recounted. The recount replaces the
  // old result: 4 + 1.5 = 5.5, not 5.5 on top of the 3.5 that Init had summed.
  Data_Manager::Relics_Damage_Counting();
  EXPECT_FLOAT_EQ(Data_Manager::Relics_Counting[Level_State::ATK], 4 + 1.5f);
}

TEST_F(PlayerState, RelicRowsThatBreakTheTableAreReported) {
  // The capture has to exist before Init, because the messages are logged while the rows are read.
  engine::LogCapture log;
  SetTable(P_Data::Relics_Data,
           "Key,Rarity,Explane,Value,Percentage,en\n"
           "0,Common,ATK,2,0,a\n"
           "5,Rare,SP,1,0,b\n"
           "2,Rare,\"SP|HP\",1,0,c\n"
           "3,Shiny,SP,1,0,d\n");
  dm().Init();
  // Rows count from 0 and a key must equal its row number, so key 5 in row 1 is reported. Row 2
  // names two stats but gives one value, and row 3 has a rarity outside the known set.
  EXPECT_TRUE(log.Contains("Relics row 1: \"Key\" is '5'"));
  EXPECT_TRUE(log.Contains("Relics row 2: \"Explane\""));
  EXPECT_TRUE(log.Contains("Relics row 3: unknown rarity 'Shiny'"));
  // Bad rows do not stop the build: two of the four relics are held, and the ATK sum is the 2 of
  // row 0.
  EXPECT_EQ(Data_Manager::Relics_Holder.size(), 2u);
  EXPECT_FLOAT_EQ(Data_Manager::Relics_Counting[Level_State::ATK], 2);
}

TEST_F(PlayerState, EquipmentIsKeyedByRowAndSortedByRarity) {
  SetTable(P_Data::Weapon, "Key,Rarity,en\n0Weapon,Common,Stick\n1Weapon,Legendary,Blade\n");
  SetTable(P_Data::Armor, "Key,Rarity,en\n0Armor,Legendary,Plate\n");
  dm().Init();
  ASSERT_NE(Data_Manager::Equipment_Holder.Find("1Weapon"), nullptr);
  EXPECT_EQ(Data_Manager::Equipment_Holder.at("0Armor").state, Equipmenet_Data::EQUIPMENT_STATE::Armor);
  EXPECT_EQ(Data_Manager::Equipment_Holder.at("1Weapon").Name, "Blade");
  EXPECT_EQ(Data_Manager::Legendary.size(), 2u);
  EXPECT_EQ(Data_Manager::Legendary[0]->key, "1Weapon") << "weapons first";
  EXPECT_EQ(Data_Manager::W_Legendary.size(), 1u);
  EXPECT_EQ(Data_Manager::A_Legendary.front()->key, "0Armor");
  std::vector<std::string> order;
  for (const auto& [key, item] : Data_Manager::Equipment_Holder) order.push_back(key);
  // Iteration follows the tables, weapons before armor. A container sorted by key would put
  // "0Armor" first.
  EXPECT_EQ(order, (std::vector<std::string>{"0Weapon", "1Weapon", "0Armor"}));
}

TEST_F(PlayerState, EquippedWeaponCountsInFullOthersAtOneFifth) {
  SetTable(P_Data::Weapon, "Key,Rarity,en\n0Weapon,Common,a\n1Weapon,Rare,b\n2Weapon,Hero,c\n");
  dm().SetEquipments();
  Data_Manager::Equipment_Holder.at("0Weapon").Count = 1;
  Data_Manager::Equipment_Holder.at("1Weapon").Count = 2;
  Data_Manager::Equipment_Holder.at("1Weapon").Level = 2;
  Data_Manager::data.EquipmentWeapon = "1Weapon";
  // Level 2 counts as size step 3, one above the stored level, and the level 0 weapon as step 1.
  // The Hero weapon was given no count, so it adds nothing, not even a fifth.
  const float expected = Shared_Formulas::RaritySize(Rarity::Rare, 3) + Shared_Formulas::RaritySize(Rarity::Common, 1) / 5.0f;
  EXPECT_FLOAT_EQ(Data_Manager::EquipmentATKPercentage("Weapon"), expected);
  // No armor table was set, so there is nothing to sum and the result is 0.
  EXPECT_FLOAT_EQ(Data_Manager::EquipmentATKPercentage("Armor"), 0);
  EXPECT_FLOAT_EQ(Shared_Formulas::RaritySize(Rarity::Rare, 3), 71.2f);
}

TEST_F(PlayerState, AchievementBonusesComeOnlyFromHeroAchievements) {
  SetTable(P_Data::Archivement,
           "Key,Explane,Reward,Value,en\n"
           "Hero_0,Axe|Bow,ATK,2,First\n"
           "Relic_0,0|1,Gem02,50,Second\n"
           "Hero_1,Axe,Luck,5,Third\n");
  engine::LogCapture log;
  dm().Set_Archievement();
  EXPECT_TRUE(log.Contains("Achievements row 2: reward 'Luck' is not a stat"));
  // Every achievement gets level 3, so ATK must come out as 2 * 3 = 6, and anything the other two
  // rows added would show up in the sums.
  for (auto& [key, a] : Data_Manager::Archievement_Holder) a.Level = 3;
  const auto sums = Data_Manager::Get_Archievement();
  // The result has an entry for each of ten stats even without a bonus; at() would throw for Drop
  // if only earned stats were stored.
  EXPECT_EQ(sums.size(), 10u);
  EXPECT_DOUBLE_EQ(sums.at(Data_Set::ATK), 6);
  EXPECT_DOUBLE_EQ(sums.at(Data_Set::Drop), 0);
  const ArchievementClass* first = Data_Manager::Archievement_Holder.Find("Hero_0");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->tempStrings, (std::vector<std::string>{"Axe", "Bow"}));
  EXPECT_EQ(first->temp, "First");
}

TEST_F(PlayerState, GaugeAndSummonLevels) {
  Data_Manager::Gage_Count = 15;
  Data_Manager::MaxGage = 30;
  EXPECT_FLOAT_EQ(Data_Manager::Now_Gage(), 0.5f);
  // An empty maximum must give 0 rather than a division by zero.
  Data_Manager::MaxGage = 0;
  EXPECT_FLOAT_EQ(Data_Manager::Now_Gage(), 0.0f);

  SetTable(P_Data::Gacha, "Key,RelicPointer\n0,0\n1,100\n2,300\n");
  // 150 has passed the threshold 100 but not 300, so the level is the key of the middle row.
  Data_Manager::data.Gacha_Relic = 150;
  dm().LevelRelic();
  EXPECT_EQ(Data_Manager::RelicLevel, 1);
  // Reaching a threshold exactly is enough: 300 gives level 2. Equipment uses the same
  // RelicPointer column as relics.
  Data_Manager::data.Gacha_Equipment = 300;
  dm().LevelEquipment();
  EXPECT_EQ(Data_Manager::EquipmentLevel, 2);
}

TEST_F(PlayerState, CoinStatRowsShowCurrentAndNextBonus) {
  // The second argument chooses the text: false gives the present bonus, true the bonus after the
  // next upgrade. No table has been set by this test yet, so these are the starting values of a
  // new record.
  EXPECT_EQ(Data_Manager::idx_string(Data_Set::AT_Speed, false), "1.00");
  EXPECT_EQ(Data_Manager::idx_string(Data_Set::Critical_Percentage, false), "5.00%");
  EXPECT_EQ(Data_Manager::idx_string(Data_Set::Critical_Damage, false), "10%");
  EXPECT_EQ(Data_Manager::idx_string(Data_Set::HP, false), "100");
  EXPECT_EQ(Data_Manager::idx_string(Data_Set::Drop, false), "");

  SetTable(P_Data::Upgrade_Data,
           "LV,ATK_Volume,AT_Speed_Volume,Critical_Damage_Volume\n10,2000,0.01,1\n20,,0.02,\n30,5000,0.03,3\n");
  Data_Manager::data.Plus_ATK = 1000;
  // Index 0 uses the row for 10: 1000 + 2000 = 3000, shown as "3A".
  EXPECT_EQ(Data_Manager::idx_string(Data_Set::ATK, true), "3A");
  Data_Manager::data.ATK_idx = 15;  // the row for 20 has no ATK cell: the last row's
  EXPECT_EQ(Data_Manager::idx_string(Data_Set::ATK, true), "6A");
  Data_Manager::data.ATK_idx = 99;  // beyond the table: the last row
  EXPECT_EQ(Data_Manager::idx_string(Data_Set::ATK, true), "6A");
  Data_Manager::data.AT_Speed_idx = 12;
  // Index 12 falls in the row for 20, which adds 0.02 to the starting 1.00.
  EXPECT_EQ(Data_Manager::idx_string(Data_Set::AT_Speed, true), "1.02");
  EXPECT_EQ(Data_Manager::idx_string(Data_Set::Critical_Damage, true), "11%");

  EXPECT_EQ(Data_Manager::idx(Data_Set::AT_Speed), 12);
  EXPECT_DOUBLE_EQ(Data_Manager::coin(Data_Set::AT_Speed), 50);
  EXPECT_DOUBLE_EQ(Data_Manager::coin(Data_Set::Drop), 0);
}

}  // namespace
