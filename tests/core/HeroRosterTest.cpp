/*
 * Covers how the hero table and the text table become the roster, and how the party, speech and
 * damage meter work on it. A test calls Build, which loads both tables and runs the two Init
 * calls, and then looks at the static holders of Character_Manager or calls methods on the roster.
 * Text rows find their hero through the number at the end of their key, which is the hero's row
 * counted from 0. The holders and party slots are shared statics, so a test depends on the reset
 * that CoreFixture does around it.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "game/core/Character_Manager.h"
#include "game/core/Localization_Manager.h"
#include "game/core/String_Manager.h"
#include "tests/core/CoreFixture.h"

namespace {

// Bow carries two values and two kinds, which are paired by position. The order of the rows
// matters as well: the first three heroes are owned at the start, and the text keys below refer to
// row numbers.
constexpr const char* kHeroes =
    "Name,Rarity,Position,Bullet,Range,Cooltime,ATK,SP,HP,Defense,Value,ValueEnum\n"
    "Axe,Common,Melee,FALSE,1,8,10,0,100,5,150,ATK\n"
    "Bow,UnCommon,Ranged,TRUE,3.5,6,8,0,80,3,\"120|3\",ATK|Skill01\n"
    "Wizard,Rare,Ranged,TRUE,3.5,7,0,12,70,2,200,SP\n"
    "Priest,Legendary,Healer,TRUE,3,9,0,9,90,4,50,HP\n";

// Bow has two Name rows to show which one counts, and Wizard and Priest have speech lines but no
// name. The language is English in these tests, so expected texts come from the en column.
constexpr const char* kTexts =
    "GroupNo,kr,en,jp,zh-chs,zh-cht,vn,fr\n"
    "Name_0,k0,Axe man,j,s,t,v,f\n"
    "s_0,a|b|c,one|two|three,j|j|j,s|s|s,t|t|t,v|v|v,f|f|f\n"
    "SName1_0,k,Cleave,j,s,t,v,f\n"
    "Skill01_0,k,Deals {0},j,s,t,v,f\n"
    "s_1,a|b|c,hi|ho|ha,j|j|j,s|s|s,t|t|t,v|v|v,f|f|f\n"
    "Name_1,k,Bow one,j,s,t,v,f\n"
    "Name_1,k,Bow two,j,s,t,v,f\n"
    "Other_1,k,ignored,j,s,t,v,f\n"
    "s_2,a|b|c,x|y|z,j|j|j,s|s|s,t|t|t,v|v|v,f|f|f\n"
    "s_3,a|b|c,p|q|r,j|j|j,s|s|s,t|t|t,v|v|v,f|f|f\n";

class HeroRoster : public CoreFixture {
 protected:
  // Called by the test rather than from SetUp, so that a test can open its log first or pass
  // broken tables. The language and both tables must be set before the Init calls that use them.
  void Build(const char* heroes = kHeroes, const char* texts = kTexts) {
    Localization_Manager::LocalAccess = "en";
    SetTable(P_Data::Character_Data, heroes);
    SetTable(P_Data::String_Data, texts);
    Base_Manager::s_String->Init(P_Data::String_Data);
    Base_Manager::s_Character->Init(P_Data::Character_Data);
  }
  Character_Manager& roster() { return *Base_Manager::s_Character; }
};

TEST_F(HeroRoster, FreshRosterOwnsTheFirstThreeHeroesWithTheirTexts) {
  Build();
  ASSERT_EQ(Character_Manager::Character_Holder.size(), 4u);
  const auto& axe = *Character_Manager::Character_Holder.Find("Axe");
  EXPECT_EQ(axe.Count, 1);
  EXPECT_EQ(Character_Manager::Character_Holder.at("Wizard").Count, 1);
  EXPECT_EQ(Character_Manager::Character_Holder.at("Priest").Count, 0);
  EXPECT_EQ(axe.RealName, "Axe man");
  EXPECT_EQ(axe.SkillName01, "Cleave");
  EXPECT_EQ(axe.SkillExplane01, "Deals {0}");
  EXPECT_EQ(axe.Speechs, (std::vector<std::string>{"one", "two", "three"}));
  // Near is false for the melee Axe and true for the ranged Bow, so the flag must not be read by
  // its word.
  EXPECT_FALSE(axe.Near);
  EXPECT_TRUE(Character_Manager::Character_Holder.at("Bow").Near);
  const auto& bow = *Character_Manager::Character_Holder.Find("Bow");
  EXPECT_FLOAT_EQ(bow.Range, 3.5f);
  // The bar splits both columns: 120 goes with ATK and 3 with Skill01. The size is asserted first
  // because the next lines index the second entry.
  ASSERT_EQ(bow.Info.size(), 2u);
  EXPECT_EQ(bow.Info[1].Damage_Value, 3);
  EXPECT_EQ(bow.Info[1].state, Level_State::Skill01);
  EXPECT_EQ(bow.RealName, "Bow two") << "the later Name row wins";
  EXPECT_EQ(Character_Manager::Character_Holder.at("Wizard").RealName, "") << "no Name row, no name";
  EXPECT_EQ(Character_Manager::Common.size(), 1u);
  EXPECT_EQ(Character_Manager::Legendary.front()->Name, "Priest");
  EXPECT_EQ(Character_Manager::Hero.size(), 0u);
  // The owned heroes also fill the party from slot 0 in table order, and the slots after them hold
  // empty strings.
  EXPECT_EQ(roster().Get_Character()[0], "Axe");
  EXPECT_EQ(roster().Get_Character()[2], "Wizard");
  EXPECT_EQ(roster().Get_Character()[3], "");
}

TEST_F(HeroRoster, BrokenHeroAndHeroTextRowsAreLoggedAndSkipped) {
  // Must exist before Build, since the messages are written while the tables are read.
  engine::LogCapture log;
  Build(
      "Name,Rarity,Position,Bullet,Range,Cooltime,ATK,SP,HP,Defense,Value,ValueEnum\n"
      "Axe,Common,Melee,FALSE,1,8,10,0,100,5,150,ATK\n"
      "Bow,Mythic,Ranged,TRUE,3.5,6,8,0,80,3,120,ATK\n"
      "Wizard,Rare,Ranged,TRUE,3.5,7,0,12,70,2,\"1|2\",SP\n"
      "Axe,Rare,Ranged,TRUE,3.5,7,0,12,70,2,1,SP\n"
      "Priest,Legendary,Healer,maybe,3,9,0,9,90,4,50,HP\n"
      "Druid,Hero,Healer,TRUE,far,9,0,9,90,4,50,HP\n",
      "GroupNo,kr,en,jp,zh-chs,zh-cht,vn,fr\n"
      "s_0,a|b|c,one|two|three,j|j|j,s|s|s,t|t|t,v|v|v,f|f|f\n"
      "Name_x,k,bad,j,s,t,v,f\n"
      "Name_99,k,beyond,j,s,t,v,f\n"
      "s_1,a|b,one|two,j|j,s|s,t|t,v|v,f|f\n");
  // Axe alone survives. Row 1 has an unknown rarity, row 2 has two values for one kind, row 3
  // repeats a name, and rows 4 and 5 hold a flag and a number that cannot be read. The repeated
  // row loses to the first one.
  ASSERT_EQ(Character_Manager::Character_Holder.size(), 1u);
  EXPECT_EQ(Character_Manager::Character_Holder.at("Axe").Speechs.size(), 3u);
  EXPECT_TRUE(log.Contains("Character row 1: column \"Rarity\" holds 'Mythic'"));
  EXPECT_TRUE(log.Contains("Character row 2: column \"ValueEnum\""));
  EXPECT_TRUE(log.Contains("Character row 3: hero 'Axe' appears again"));
  EXPECT_TRUE(log.Contains("column \"Bullet\" holds 'maybe'"));
  EXPECT_TRUE(log.Contains("column \"Range\" holds 'far'"));
  // Text rows fail on their key as well: x is not a number, and 99 lies beyond the six hero rows.
  // The good s_0 row still reaches Axe.
  EXPECT_TRUE(log.Contains("String_UI row 1 (\"Name_x\")"));
  EXPECT_TRUE(log.Contains("String_UI row 2 (\"Name_99\")"));
  EXPECT_TRUE(log.Contains("fewer than three speech lines"));
}

// An empty list of lines and an unknown hero both give an empty string, so there is no index into
// nothing.
TEST_F(HeroRoster, HeroWithoutSpeechLinesSaysNothing) {
  Build(kHeroes, "GroupNo,kr,en,jp,zh-chs,zh-cht,vn,fr\n");
  EXPECT_EQ(roster().Return_Speech("Axe"), "");
  EXPECT_EQ(roster().Return_Speech("Nobody"), "");
}

TEST_F(HeroRoster, ReturnSpeechPicksOneOfTheFirstThreeLines) {
  Build();
  // Repeated because the line may differ from call to call. The loop shows that nothing outside
  // the three lines turns up, not that each of them does.
  for (int i = 0; i < 50; ++i) {
    const std::string line = roster().Return_Speech("Axe");
    EXPECT_TRUE(line == "one" || line == "two" || line == "three") << line;
  }
}

TEST_F(HeroRoster, PartySlotsFillEmptyAndChange) {
  Build();
  // A reference to the live party, so the assignments below set up the state that the roster
  // methods then see.
  auto& slots = Character_Manager::Equipment_Character;
  slots = {"", "Bow", "", "", "", "", "", ""};
  // Takes the first empty slot, here 0, and passes over Bow in slot 1.
  roster().Set_Character("Axe");
  EXPECT_EQ(slots[0], "Axe");
  slots = {"a", "b", "c", "d", "e", "f", "g", "h"};
  // Opened after the first call, so the message must come from the call that finds the party full
  // and leaves it as it was.
  engine::LogCapture log;
  roster().Set_Character("Axe");
  EXPECT_EQ(slots, (std::array<std::string, 8>{"a", "b", "c", "d", "e", "f", "g", "h"}));
  EXPECT_TRUE(log.Contains("Return"));

  slots = {"Axe", "", "", "Axe", "", "", "", ""};
  // Clears the first match and stops there, so the second Axe in slot 3 stays.
  roster().Disable_Character("Axe");
  EXPECT_EQ(slots[0], "");
  EXPECT_EQ(slots[3], "Axe");

  roster().Change_Character(3, "Axe");
  EXPECT_EQ(slots[3], "Axe");
  // Change_Character overwrites the given slot without looking at the others: Bow in slot 3 gives
  // way, and Axe then stands in both 0 and 3.
  slots[0] = "Axe";
  slots[3] = "Bow";
  roster().Change_Character(3, "Axe");
  EXPECT_EQ(slots[3], "Axe");
  EXPECT_EQ(slots[0], "Axe");
}

// Build is not called, so typeCounting has to answer from the name alone. A name that is in no
// table here, such as MonkMaster, counts as ATK, and states without a colour give an empty tag.
TEST_F(HeroRoster, ColourTagsAndHeroKinds) {
  EXPECT_EQ(Character_Manager::ColorInfo(Level_State::ATK), "<color=#FF0000>");
  EXPECT_EQ(Character_Manager::ColorInfo(Level_State::Speed), "<color=#00E8FF>");
  EXPECT_EQ(Character_Manager::ColorInfo(Level_State::Drop), "");
  EXPECT_EQ(Character_Manager::ColorInfo(Level_State::Skill02), "");
  EXPECT_EQ(Character_Manager::ColorInfo(Level_State::Critical_Damage), "");
  EXPECT_EQ(Character_Manager::typeCounting("Wizard"), "SP");
  EXPECT_EQ(Character_Manager::typeCounting("Bow"), "ATK");
  EXPECT_EQ(Character_Manager::typeCounting("MonkMaster"), "ATK");
}

TEST_F(HeroRoster, DamageMeterAddsBySlot) {
  roster().SetCharacter_DPS(2, 10);
  roster().SetCharacter_DPS(2, 5);
  roster().SetCharacter_DPS(7, 1);
  // The slots run from 0 to 7, so this 100 is dropped and the total stays at 15 + 1 = 16.
  roster().SetCharacter_DPS(8, 100);
  EXPECT_DOUBLE_EQ(Character_Manager::CharacterDPS[2], 15);
  EXPECT_DOUBLE_EQ(roster().AllDPS(), 16);
}

}  // namespace
