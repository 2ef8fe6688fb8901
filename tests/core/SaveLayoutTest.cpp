// The text forms of the cloud node, and a load that keeps defaults where the
// node is short, old or damaged.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/Base_Manager.h"
#include "game/core/Character_Manager.h"
#include "game/core/Data_Manager.h"
#include "game/core/Save_Layout.h"
#include "game/core/Tycoon_Manager.h"
#include "tests/core/CoreFixture.h"

namespace {

using nlohmann::ordered_json;

class SaveLayout : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The tables come first, since the training slots are sized from one and the heroes are built
    // from another.
    P_Data::Load();
    Base_Manager::T_Class.assign(P_Data::Traning_Data.size(), TrainingClass());
    Base_Manager::s_Character->Init(P_Data::Character_Data);
    Base_Manager::s_Data->Init();
  }
  // Wraps plain JSON as a database node, so the readers can be tested without any database.
  static services::DataSnapshot Snap(const ordered_json& j) { return services::DataSnapshot("child", j); }
};

TEST_F(SaveLayout, NewTownWritesZeroTimersFalseUpgradesAndUnboughtTrainingSlots) {
  ordered_json town = Save_Layout::Tycoon(T_Data());
  // Number and flag lists have slashes only between their values, so six values carry five.
  EXPECT_EQ(town["Timer_List"], "0/0/0/0/0/0");
  EXPECT_EQ(town["Upgrade_Count"], "False/False/False/False/False/False");
  EXPECT_EQ(town["Buff"], "0/0/0/0/0/0");
  std::string slots;
  // Training slots are written differently, with a slash after every value. The expected text
  // grows with the training table instead of fixing its length.
  for (size_t i = 0; i < Base_Manager::T_Class.size(); ++i) slots += "-1/";
  EXPECT_EQ(town["valueCheckOne"], slots);
  EXPECT_EQ(town["S_Wood"], "200") << "town numbers are written as decimal texts";
  std::vector<std::string> order;
  // An ordered_json keeps the order of insertion, so this loop sees the members in the order they
  // were written.
  for (auto& [key, value] : town.items()) order.push_back(key);
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[0], "Food");
  EXPECT_EQ(order[1], "Wood");
}

TEST_F(SaveLayout, PartyOfThreeWritesThreeNamesAndEightSeparators) {
  Character_Manager::Equipment_Character = {"Axe", "Bow", "Wizard", "", "", "", "", ""};
  ordered_json character = Save_Layout::Character();
  // Each of the eight slots is written as its name plus a slash, so three names and five empty
  // slots give eight slashes.
  EXPECT_EQ(character["Equipment"], "Axe/Bow/Wizard//////");
  auto& axe = *Character_Manager::Character_Holder.Find("Axe");
  axe.Count = 3;
  axe.Level = 12;
  // A hero is stored under its own key as count, slash, level.
  EXPECT_EQ(Save_Layout::Character()["Axe"], "3/12");
}

TEST_F(SaveLayout, ThreeNamesAndEightSeparatorsRestoreThreeSlotsAndFiveEmpty) {
  // Every slot starts out occupied, so the five empty ones pass only if the read really clears
  // them.
  Character_Manager::Equipment_Character.fill("Axe");
  Save_Layout::Read_Character(Snap({{"Equipment", "Axe/Bow/Wizard//////"}}));
  EXPECT_EQ(Character_Manager::Equipment_Character,
            (std::array<std::string, 8>{"Axe", "Bow", "Wizard", "", "", "", "", ""}));
}

TEST_F(SaveLayout, PartySlotNamingNoHeroIsLeftEmptyAndShortPartyFillsWhatItCan) {
  // Two parts for eight slots: the unknown name must not reach the party, and the slots the text
  // does not cover end up empty.
  Save_Layout::Read_Character(Snap({{"Equipment", "Axe/NoSuchHero"}}));
  EXPECT_EQ(Character_Manager::Equipment_Character,
            (std::array<std::string, 8>{"Axe", "", "", "", "", "", "", ""}));
}

TEST_F(SaveLayout, NonFiniteNumbersStillMakeValidJsonAndReadBackSafely) {
  Data data;
  // JSON has no form for infinity or NaN, so the writer must turn such values into something a
  // parser accepts and the reader can still tell apart.
  data.Coin = std::numeric_limits<double>::infinity();
  data.Plus_ATK = std::nan("");
  T_Data town;
  town.Buff[0] = -std::numeric_limits<double>::infinity();
  town.Timer_List[1] = std::numeric_limits<float>::infinity();
  std::string info = Save_Layout::User_Info(data).dump();
  std::string tycoon = Save_Layout::Tycoon(town).dump();
  // With exceptions switched off, parse reports bad text by returning a discarded value.
  ASSERT_FALSE(ordered_json::parse(info, nullptr, false).is_discarded());
  ASSERT_FALSE(ordered_json::parse(tycoon, nullptr, false).is_discarded());

  Data loaded;
  Save_Layout::Read_User_Info(Snap(ordered_json::parse(info)), loaded);
  EXPECT_EQ(loaded.Coin, std::numeric_limits<double>::max()) << "an overflowed amount stays huge";
  EXPECT_EQ(loaded.Plus_ATK, Data().Plus_ATK) << "NaN is not a number to keep";
  T_Data loadedTown;
  Save_Layout::Read_Tycoon(Snap(ordered_json::parse(tycoon)), loadedTown);
  // The sign is kept, and each field is limited to its own type: the double buff to the lowest
  // double, the float timer to the largest float.
  EXPECT_EQ(loadedTown.Buff[0], std::numeric_limits<double>::lowest());
  EXPECT_EQ(loadedTown.Timer_List[1], std::numeric_limits<float>::max());
}

TEST_F(SaveLayout, NodeFromBeforeTheSanctuaryKeepsItsDefaults) {
  ordered_json info = Save_Layout::User_Info(Data());
  for (const char* gone : {"EquipmentSantuary", "SantuaryRarity", "SantuaryEffect", "SanctuaryADS", "PassCount",
                           "PassLevel", "DailyQuestCount", "DailyQuestClear"}) {
    // Removing members from a complete node imitates an older save. The reader leaves a field
    // alone when its member is absent, so the record's own defaults remain.
    info.erase(gone);
  }
  // Shows that the rest of the node is still read, and not dropped as a whole.
  info["Stage"] = 42;
  Data loaded;
  Save_Layout::Read_User_Info(Snap(info), loaded);
  EXPECT_EQ(loaded.Stage, 42);
  EXPECT_EQ(loaded.EquipmentSantuary, "-1_-1_-1_-1_-1");
  EXPECT_EQ(loaded.SantuaryRarity, "F_F_F_F_F");
  EXPECT_EQ(loaded.SantuaryEffect, "null-0|null-0|null-0|null-0|null-0");
}

TEST_F(SaveLayout, MalformedOrMissingMembersKeepDefaults) {
  // Each bad member has its own kind of damage: text for a number, null, text for a flag, and an
  // array of two for thirty entries. Coin is well formed and must get through among them.
  ordered_json info = {{"Stage", "not a number"}, {"Coin", 12.5}, {"Gem", nullptr}, {"Death", "maybe"},
                       {"HuntingPassCount", {true, false}}};
  Data loaded;
  Save_Layout::Read_User_Info(Snap(info), loaded);
  EXPECT_EQ(loaded.Stage, Data().Stage);
  EXPECT_EQ(loaded.Coin, 12.5);
  EXPECT_EQ(loaded.Gem, Data().Gem);
  EXPECT_EQ(loaded.Death, Data().Death);
  EXPECT_TRUE(loaded.HuntingPassCount[0]) << "a short array fills its first entries";
  EXPECT_FALSE(loaded.HuntingPassCount[29]);

  T_Data town;
  // Lists are read part by part: 5 is taken although the "x" after it is not a number, and that
  // second timer keeps its 0.
  Save_Layout::Read_Tycoon(Snap({{"Timer_List", "5/x"}, {"Upgrade_Count", "True"}, {"Level", "3"}}), town);
  EXPECT_EQ(town.Timer_List[0], 5.0f);
  EXPECT_EQ(town.Timer_List[1], 0.0f);
  EXPECT_TRUE(town.Upgrade_Count[0]);
  EXPECT_FALSE(town.Upgrade_Count[5]);
  EXPECT_EQ(town.Level, 3);

  // Starting from 7 shows that a failed parse leaves the count as it was. "3" has no slash, and
  // "a/b" has no numbers.
  int count = 7, level = 7;
  EXPECT_FALSE(Save_Layout::Parse_Count_Level("3", count, level));
  EXPECT_FALSE(Save_Layout::Parse_Count_Level("a/b", count, level));
  EXPECT_EQ(count, 7);
}

TEST_F(SaveLayout, OfferCountdownsReadBackAsWholeSecondsAndFlagsStay) {
  ordered_json iap = Save_Layout::IAP(IAPClass());
  iap["h_stage10"] = 3599.6;
  iap["HuntingPass"] = true;
  iap["GetCastle10"] = true;
  IAPClass loaded;
  Save_Layout::Read_IAP(Snap(iap), loaded);
  // Rounded to the nearest second; cutting off the fraction would give 3599.
  EXPECT_EQ(loaded.h_stage10, 3600.0);
  EXPECT_TRUE(loaded.HuntingPass);
  EXPECT_TRUE(loaded.GetCastle10);
  EXPECT_FALSE(loaded.GetStage10);
}

TEST_F(SaveLayout, EquipmentIsRestoredForEveryItemOfTheHolder) {
  ordered_json equipment = ordered_json::object();
  // An item's member is its key followed by "String", holding count and level. Going through the
  // holder covers whatever items the loaded tables define.
  for (auto& [key, item] : Data_Manager::Equipment_Holder) equipment[key + "String"] = "4/2";
  Save_Layout::Read_Equipment(Snap(equipment));
  for (auto& [key, item] : Data_Manager::Equipment_Holder) {
    EXPECT_EQ(item.Count, 4) << key;
    EXPECT_EQ(item.Level, 2) << key;
  }
}

TEST_F(SaveLayout, TextFormsDoNotDependOnTheProcessLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied at once, because the next setlocale call may overwrite the text that the returned
  // pointer refers to.
  std::string saved = previous ? previous : "C";
  // French formatting uses a decimal comma, which would turn 1199.25 into "1199,25" if the save
  // went through locale-aware functions.
  std::setlocale(LC_ALL, "fr_FR.UTF-8");
  T_Data town;
  town.Buff[2] = 1199.25;
  town.Timer_List[0] = 2.5f;
  ordered_json j = Save_Layout::Tycoon(town);
  T_Data back;
  Save_Layout::Read_Tycoon(Snap(j), back);
  // The locale belongs to the whole process, so it is put back before anything is compared and
  // before other tests run.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(j["Buff"], "0/0/1199.25/0/0/0");
  EXPECT_EQ(back.Buff[2], 1199.25);
  EXPECT_EQ(back.Timer_List[0], 2.5f);
}

}  // namespace
