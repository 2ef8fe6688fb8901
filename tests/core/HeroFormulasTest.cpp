/*
 * Checks the hero damage and hit point formulas term by term. SetUp leaves heroes without bonuses,
 * whose damage is twice their base figure; the tests then switch on single sources such as relics,
 * weapon or training, and write the expected value as that base plus the new term. The managers
 * keep their state in statics, so the order matters: set a table, call the method that builds the
 * holder from it, change the holder's records, then ask for the figure.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/Character_Manager.h"
#include "game/core/Data_Manager.h"
#include "game/core/Localization_Manager.h"
#include "game/core/Shared_Formulas.h"
#include "game/core/String_Manager.h"
#include "game/core/Tycoon_Manager.h"
#include "tests/core/CoreFixture.h"

namespace {

// Axe and Knight fight with attack, Wizard and Druid with spell power.
constexpr const char* kHeroes =
    "Name,Rarity,Position,Bullet,Range,Cooltime,ATK,SP,HP,Defense,Value,ValueEnum\n"
    "Axe,Common,Melee,FALSE,1,8,10,0,100,5,150,ATK\n"
    "Wizard,Common,Ranged,TRUE,3.5,7,0,20,70,2,100,SP\n"
    "Knight,Rare,Melee,FALSE,1,8,30,0,300,10,100,ATK\n"
    "Druid,Legendary,Healer,TRUE,3,9,0,40,90,4,100,HP\n";

// Gives the tests four loaded heroes and a quiet starting state, so that a changed result comes
// from what the test itself sets.
class HeroFormulas : public CoreFixture {
 protected:
  // The base SetUp must come first, since its reset would wipe the language and table set here.
  // The table must in turn be in place before Character_Manager's Init reads it.
  void SetUp() override {
    CoreFixture::SetUp();
    Localization_Manager::LocalAccess = "en";
    SetTable(P_Data::Character_Data, kHeroes);
    Base_Manager::s_String->Init(P_Data::String_Data);
    Base_Manager::s_Character->Init(P_Data::Character_Data);
    // No bonuses of any kind: no coin upgrades, town buff not running.
    Data_Manager::data.Plus_ATK = 0;
    // Together with Plus_ATK this zeroes the coin upgrade that is added to the table's base, so
    // Axe stays at 10 and Wizard at 20.
    Data_Manager::data.Plus_SP = 0;
    // A negative value means the buff is not running. Zero would already add 30 percent, as
    // TownBuffAtExactlyZeroCountsAsRunning shows.
    Tycoon_Manager::tycoon_Data.Buff[0] = -1;
  }
  // Replaces the battlefield with one hero whose attack is a, so the party average is a itself.
  // The lambda copies a because it is called after this method has returned. Tests that skip this
  // call expect no party term.
  void FieldAttack(double a) {
    Shared_Formulas::Field_Heroes = [a] { return std::vector<Shared_Formulas::Field_Hero>{{a, 0, 0}}; };
  }
  Character_Manager& cm() { return *Base_Manager::s_Character; }
};

// The tenth is the guardian factor at the level a fresh run starts with. Axe gives 10 + 10 + 5 =
// 25 and Wizard 45: a spell power hero takes its share from the same attack average.
TEST_F(HeroFormulas, HeroWithoutBonusesDealsTwiceItsBasePlusATenthOfThePartyAverage) {
  FieldAttack(50);
  EXPECT_DOUBLE_EQ(cm().realDamage("Axe"), 10 + 10 + 0.1 * 50);
  EXPECT_DOUBLE_EQ(cm().realDamage("Wizard"), 20 + 20 + 0.1 * 50);
}

// An average over no heroes would be 0 / 0, and the NaN would spread through each sum it enters.
// The averages must give 0 instead, which leaves Axe at 20 in the three figures that use them.
TEST_F(HeroFormulas, EmptyBattleFieldAveragesToZeroNotNaN) {
  Shared_Formulas::Field_Heroes = [] { return std::vector<Shared_Formulas::Field_Hero>{}; };
  EXPECT_EQ(Shared_Formulas::Damage(), 0.0);
  EXPECT_EQ(Shared_Formulas::Armor(), 0.0);
  EXPECT_FALSE(std::isnan(cm().realDamage("Axe")));
  EXPECT_DOUBLE_EQ(cm().realDamage("Axe"), 20);
  EXPECT_DOUBLE_EQ(cm().SkillDamage("Axe"), 20);
  EXPECT_DOUBLE_EQ(cm().realCharacterInfo("Axe"), 20);
}

// The running test includes zero: Axe gains 10 × 0.3 = 3 and deals 23.
TEST_F(HeroFormulas, TownBuffAtExactlyZeroCountsAsRunning) {
  Tycoon_Manager::tycoon_Data.Buff[0] = 0;
  EXPECT_DOUBLE_EQ(cm().realDamage("Axe"), 10 + 10 + 10 * 0.3);
}

// The factor is (GuardianLevel + 1) / 10. With a party average of 100, level 9 adds the full 100
// for a total of 120, and level 4 adds 50 for a total of 70.
TEST_F(HeroFormulas, GuardianFactorRunsFromATenthToOne) {
  FieldAttack(100);
  Tycoon_Manager::tycoon_Data.GuardianLevel = 9;
  EXPECT_DOUBLE_EQ(cm().realDamage("Axe"), 10 + 10 + 1.0 * 100);
  Tycoon_Manager::tycoon_Data.GuardianLevel = 4;
  EXPECT_DOUBLE_EQ(cm().realDamage("Axe"), 10 + 10 + 0.5 * 100);
}

// The five slots are joined by underscores and -1 marks an empty one. Relic 27 gives 20 to both
// kinds, while 22 gives 30 to spell power alone and counts once per slot, so wearing it twice
// makes 60.
TEST_F(HeroFormulas, RelicSetsCountByKindAndBySlot) {
  Data_Manager::data.EquipmentRelic = "27_-1_-1_-1_-1";
  EXPECT_DOUBLE_EQ(Character_Manager::Relic_Set_Sum("ATK"), 20);
  EXPECT_DOUBLE_EQ(Character_Manager::Relic_Set_Sum("SP"), 20);
  Data_Manager::data.EquipmentRelic = "22_-1_22_-1_-1";
  EXPECT_DOUBLE_EQ(Character_Manager::Relic_Set_Sum("SP"), 60);
  EXPECT_DOUBLE_EQ(Character_Manager::Relic_Set_Sum("ATK"), 0);
  // Term 10: RS × d / 100 on top of the plain hero.
  EXPECT_DOUBLE_EQ(cm().realDamage("Wizard"), 20 + 20 + 60 * 20 / 100.0);
}

// Entries are kind-value pairs split by a bar, read from the left until the first null. A filled
// entry behind a null is therefore ignored, as the second half shows with ATK-0.1 in slot two.
TEST_F(HeroFormulas, SanctuarySumStopsAtTheFirstEmptySlot) {
  Data_Manager::data.SantuaryEffect = "ATK-0.1|ATK-0.2|null-0|null-0|null-0";
  auto sums = Character_Manager::Sanctuary_Sums();
  EXPECT_FLOAT_EQ(sums[Data_Set::ATK], 0.1f + 0.2f);
  // The sum is kept as float, so the expected value is added in float and widened afterwards.
  // Adding 0.1 and 0.2 as doubles would miss by more than EXPECT_DOUBLE_EQ allows.
  EXPECT_DOUBLE_EQ(cm().realDamage("Axe"), 10 + 10 + 10 * static_cast<double>(0.1f + 0.2f));
  Data_Manager::data.SantuaryEffect = "null-0|ATK-0.1|null-0|null-0|null-0";
  EXPECT_TRUE(Character_Manager::Sanctuary_Sums().empty());
  EXPECT_DOUBLE_EQ(cm().realDamage("Axe"), 20);
}

TEST_F(HeroFormulas, SkillValueScalesOnlyTheRelicSetTerm) {
  Data_Manager::data.EquipmentRelic = "27_-1_-1_-1_-1";  // RS 20
  // Axe's first skill value is 150: the relic-set term 20 × 10 / 100 = 2 becomes 3.
  EXPECT_DOUBLE_EQ(cm().SkillDamage("Axe"), 10 + 10 + 2 * 1.5);
  // With no relics worn there is nothing for the 150 percent to scale, and the skill falls back to
  // the plain 20.
  Data_Manager::data.EquipmentRelic = "-1_-1_-1_-1_-1";
  EXPECT_DOUBLE_EQ(cm().SkillDamage("Axe"), 20);
}

TEST_F(HeroFormulas, AchievementTermsFollowTheHeroKind) {
  SetTable(P_Data::Archivement,
           "Key,Explane,Reward,Value,kr,en,jp,zh-chs,zh-cht,vn,fr\n"
           "Hero_0,Axe,ATK,2,k,e,j,s,t,v,f\n"
           "Hero_1,Axe,ATK_Percentage,50,k,e,j,s,t,v,f\n"
           "Hero_2,Wizard,SP,4,k,e,j,s,t,v,f\n");
  // Builds Archievement_Holder from the table just set, so it has to run before the loop that
  // raises the levels.
  Base_Manager::s_Data->Set_Archievement();
  for (auto& [key, a] : Data_Manager::Archievement_Holder) a.Level = 1;
  // AF is flat; AP is added as AP / 100, not as a percentage of d.
  EXPECT_DOUBLE_EQ(cm().realDamage("Axe"), 10 + 2 + (10 + 0.5));
  // The skill of an attack hero drops the flat 2 but keeps the 0.5, giving 20.5 against 22.5 for a
  // normal hit. Wizard keeps its flat 4 in both figures.
  EXPECT_DOUBLE_EQ(cm().SkillDamage("Axe"), 10 + (10 + 0.5)) << "no flat term for attack heroes' skills";
  EXPECT_DOUBLE_EQ(cm().SkillDamage("Wizard"), 20 + 4 + 20);
  EXPECT_DOUBLE_EQ(cm().realCharacterInfo("Wizard"), 20 + 4 + 20);
}

// The rarity factor multiplies the coin upgrade and leaves the table's 30 alone: 5 × 1.6 = 8 is
// added before the base is doubled.
TEST_F(HeroFormulas, RarityAndCoinUpgradesMakeTheBase) {
  Data_Manager::data.Plus_ATK = 5;
  // Knight is Rare: d = 30 + 5 × 1.6 = 38.
  EXPECT_DOUBLE_EQ(cm().realDamage("Knight"), 38 + 38);
  EXPECT_DOUBLE_EQ(Character_Manager::RarityCounting(Rarity::UnCommon), 1.3);
  EXPECT_DOUBLE_EQ(Character_Manager::RarityCounting(Rarity::Hero), 2.4);
  EXPECT_DOUBLE_EQ(Character_Manager::RarityCounting(Rarity::Legendary), 4.0);
}

TEST_F(HeroFormulas, WeaponBonusScalesWithTheGuardian) {
  SetTable(P_Data::Weapon, "Key,Rarity,kr,en,jp,zh-chs,zh-cht,vn,fr\n0Weapon,Rare,k,Sword,j,s,t,v,f\n");
  Base_Manager::s_Data->SetEquipments();
  auto* sword = Data_Manager::Equipment_Holder.Find("0Weapon");
  ASSERT_NE(sword, nullptr);
  // The holder's record exists once SetEquipments has run, so the count is set after it, and the
  // weapon is then worn by its key.
  sword->Count = 1;
  Data_Manager::data.EquipmentWeapon = "0Weapon";
  // Divided in float and then widened, to follow the rounding of the formula. Axe gains 10 × 0.1 ×
  // 0.178, about 0.18, where 0.1 is the guardian factor of a fresh run.
  const double e = static_cast<double>(Shared_Formulas::RaritySize(Rarity::Rare, 1) / 100.0f);  // 17.8 %
  EXPECT_DOUBLE_EQ(cm().realDamage("Axe"), 20 + 10 * 0.1 * e);
  // The hero panel figure uses the record's attack without the upgrade bonus, for both kinds.
  EXPECT_DOUBLE_EQ(cm().realCharacterInfo("Wizard"), 40 + 0 * 0.1 * e);
}

TEST_F(HeroFormulas, TrainingBonusesAddSmallAndLargeSteps) {
  SetTable(P_Data::Traning_Data,
           "Key,Value0,Value1,Special,Level\n0,Traning_HP,,,1\n1,Traning_HP,,,-1\n2,Traning_HP,,,-1\n"
           "3,Traning_ATK,,,2\n");
  // One entry per row of the table above, matched by position, so the two sizes must stay equal.
  Base_Manager::T_Class.assign(4, TrainingClass{});
  for (int i = 0; i < 3; ++i) Base_Manager::T_Class[static_cast<size_t>(i)] = TrainingClass{0, 0, i == 1};
  Base_Manager::T_Class[3] = TrainingClass{0, -1, false};
  // Turns the table and T_Class into the T_ sums that the damage and hit point formulas read, so
  // it must run after both are filled. Hit points come to 132 percent and attack to 3 percent,
  // which adds 0.3 to Axe.
  Character_Manager::TraningCheck();
  EXPECT_DOUBLE_EQ(Character_Manager::T_HP, 3 * 24 + 60);
  EXPECT_DOUBLE_EQ(Character_Manager::T_ATK, 3);
  EXPECT_DOUBLE_EQ(Character_Manager::T_SP, 0);
  EXPECT_DOUBLE_EQ(cm().realDamage("Axe"), 20 + 10 * 0.03);
  // Maximum hit points: H + Plus_HP × f + relic share + training share.
  EXPECT_DOUBLE_EQ(cm().RealHp("Axe"), 100 + 100 * 1.0 + 100 * (132 / 100.0));
}

// At level 0 the records must equal the table. At level 2 a Rare hero gains 1.6 × 2 = 3.2 times
// its base, so Knight's attack goes from 30 to 126 and its defense from 10 to 42.
TEST_F(HeroFormulas, LevelCheckRaisesStatsByRarityAndLevel) {
  cm().LevelCheck(0);
  for (const auto& [key, hero] : Character_Manager::Character_Holder) {
    const Table_Row* row = nullptr;
    for (const auto& r : P_Data::Character_Data) {
      if (r.Text("Name") == key) row = &r;
    }
    // Ends the test before the row is read through a null pointer, should a record have no row of
    // its name.
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(hero.ATK, row->Double("ATK")) << key;
    EXPECT_DOUBLE_EQ(hero.HP, row->Double("HP")) << key;
  }
  Character_Data* knightRecord = Character_Manager::Character_Holder.Find("Knight");
  ASSERT_NE(knightRecord, nullptr);
  knightRecord->Level = 2;
  std::vector<std::string> reloaded;
  Character_Manager::Unit_Reload = [&](const std::string& key) { reloaded.push_back(key); };
  // The result is dropped on purpose: the line is here for the entry it leaves in Get_Holder
  // before LevelCheck looks for heroes to reload.
  Character_Manager::Get_Holder["Knight"];
  int powerRefreshes = 0;
  // Counts refreshes that ask for the popup, and one is expected. This callback and the one above
  // refer to locals of the test, so they must not be called once the test body has ended.
  Shared_Formulas::DPS = [&](bool popup) { powerRefreshes += popup ? 1 : 0; };
  cm().LevelCheck(1);
  const auto& knight = *Character_Manager::Character_Holder.Find("Knight");
  EXPECT_DOUBLE_EQ(knight.ATK, 30 + 30 * (1.6 * 2));
  EXPECT_DOUBLE_EQ(knight.Defense, 10 + 10 * (1.6 * 2));
  EXPECT_EQ(reloaded, std::vector<std::string>{"Knight"});
  EXPECT_EQ(powerRefreshes, 1);
}

// A name without a record yields 0 instead of throwing, so callers can show the figure without
// checking first.
TEST_F(HeroFormulas, UnknownHeroGivesZeroAndALog) {
  EXPECT_EQ(cm().realDamage("Nobody"), 0);
  EXPECT_EQ(cm().RealHp("Nobody"), 0);
}

// Ids are passed as text, just as they stand in the EquipmentRelic string. Unlisted ids and the
// empty slot's -1 give 0, so a caller may pass slots unchecked. The 30 for 22 is what makes two of
// them 60 in RelicSetsCountByKindAndBySlot.
TEST(RelicSets, TableOfSetBonuses) {
  const std::pair<const char*, double> cases[] = {{"10", 15}, {"12", 15}, {"14", 20}, {"16", 20}, {"22", 30},
                                                  {"23", 25}, {"25", 10}, {"27", 20}, {"11", 0},  {"-1", 0}};
  for (auto [id, percent] : cases) EXPECT_DOUBLE_EQ(Character_Manager::CountingCheck(id), percent) << id;
}

}  // namespace
