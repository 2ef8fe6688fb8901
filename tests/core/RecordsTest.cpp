/*
 * Checks the starting values of the saved records and that they survive being written as text and
 * read back. ForEachField hands each field with its name to a visitor: a Writer collects the texts
 * in a map, and a Reader looks them up by name and fills another record. Two records are compared
 * by saving both and comparing the maps, so they need no equality operator. Such a comparison
 * cannot notice a field that ForEachField skips, which is why the player record's field count and
 * order are tested separately.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/NumberText.h"
#include "game/core/Data.h"
#include "game/core/IAPClass.h"
#include "game/core/T_Data.h"
#include "game/core/TrainingClass.h"

namespace {

// Writes every field as text, the way a save keeps it, and reads it back.
struct Writer {
  std::map<std::string, std::string> out;
  // The map sorts its names and merges repeated ones, so the visiting order is kept here; a
  // difference in size between the two reveals a duplicate name.
  std::vector<std::string> order;
  template <class T>
  void operator()(const char* name, const T& value) {
    order.push_back(name);
    out[name] = Text(value);
  }
  static std::string Text(bool b) { return b ? "True" : "False"; }
  static std::string Text(int i) { return std::to_string(i); }
  static std::string Text(float f) { return engine::FormatFloat(f); }
  static std::string Text(double d) { return engine::FormatDouble(d); }
  static std::string Text(const std::string& s) { return s; }
  // Each element is followed by a slash, the last one too: {1, 2} becomes "1/2/". The Reader
  // counts on that closing slash.
  template <class E, size_t N>
  static std::string Text(const std::array<E, N>& a) {
    std::string s;
    for (const auto& e : a) s += Text(e) + "/";
    return s;
  }
};

struct Reader {
  // Only a reference is held, so the Writer that owns the map must outlive the Reader. A missing
  // name makes at() throw instead of leaving the field unread.
  const std::map<std::string, std::string>& in;
  template <class T>
  void operator()(const char* name, T& value) {
    Read(in.at(name), value);
  }
  static void Read(const std::string& t, bool& b) { b = t == "True"; }
  // The parsed result is used without a check, so these overloads accept only text that a Writer
  // produced.
  static void Read(const std::string& t, int& i) { i = static_cast<int>(*engine::ParseInt(t)); }
  static void Read(const std::string& t, float& f) { f = *engine::ParseFloat(t); }
  static void Read(const std::string& t, double& d) { d = *engine::ParseDouble(t); }
  static void Read(const std::string& t, std::string& s) { s = t; }
  template <class E, size_t N>
  static void Read(const std::string& t, std::array<E, N>& a) {
    // For "1/2/" the first pass takes positions 0 to 1 and moves to 2, the second takes "2" up to
    // the slash at 3. The text needs one slash per element, and no element may contain one itself.
    size_t start = 0;
    for (auto& e : a) {
      const size_t slash = t.find('/', start);
      Read(t.substr(start, slash - start), e);
      start = slash + 1;
    }
  }
};

template <class Record>
Writer Save(const Record& r) {
  Writer w;
  r.ForEachField(w);
  return w;
}

TEST(Records, NewPlayerHasItsStartingValues) {
  const Data d;
  EXPECT_EQ(d.TutorialCount, -1);
  EXPECT_EQ(d.HERO_FRAME_COUNT, 3);
  EXPECT_EQ(d.EquipmentRelic, "-1_-1_-1_-1_-1");
  EXPECT_EQ(d.EquipmentSantuary, "-1_-1_-1_-1_-1");
  EXPECT_EQ(d.SantuaryRarity, "F_F_F_F_F");
  EXPECT_EQ(d.SantuaryEffect, "null-0|null-0|null-0|null-0|null-0");
  EXPECT_DOUBLE_EQ(d.AT_Speed_Coin, 50);
  EXPECT_DOUBLE_EQ(d.Plus_HP, 100);
  EXPECT_FLOAT_EQ(d.Plus_Critical_Percentage, 5.0f);
  EXPECT_TRUE(d.Get_CameraShake);
  EXPECT_EQ(d.Dungeon01Key, 2);
  EXPECT_EQ(d.Dungeon03ADS, 1);
  EXPECT_EQ(d.DailyTycoon06, 1);
  EXPECT_EQ(d.DailyQuestCount.size(), 11u);
  EXPECT_EQ(d.DailyQuestClear.size(), 16u);
  EXPECT_EQ(d.DefaultHuntingPassCount.size(), 30u);
  EXPECT_EQ(d.CastlePassCount.size(), 10u);

  const T_Data t;
  EXPECT_EQ(t.S_Wood, 200);
  EXPECT_EQ(t.TrainingLevel, -1);
  EXPECT_EQ(t.Buff.size(), 6u);
  EXPECT_EQ(t.Timer_List.size(), 6u);

  const TrainingClass slot;
  EXPECT_EQ(slot.valueCheckOne, -1);
  EXPECT_EQ(slot.valueCheckTwo, -1);
  EXPECT_FALSE(slot.Special);
}

TEST(Records, PlayerRecordListsAllNinetySevenFieldsInSaveOrder) {
  const Writer w = Save(Data());
  ASSERT_EQ(w.order.size(), static_cast<size_t>(Data::FieldCount));
  EXPECT_EQ(w.order.front(), "Stage");
  // Fixed positions inside the list catch a field that was inserted or moved, which the count and
  // the two ends alone would miss.
  EXPECT_EQ(w.order[26], "ExitTime");
  EXPECT_EQ(w.order[69], "EquipmentRelic");
  EXPECT_EQ(w.order.back(), "DailyQuestClear");
  EXPECT_EQ(w.out.size(), w.order.size()) << "a field name appears twice";
}

TEST(Records, NewRecordsSurviveAFieldByFieldRoundTrip) {
  Data changed;
  changed.Stage = 42;
  // Values that a careless text form would damage: an amount far beyond float range, a fraction, a
  // text with spaces and colons, and the last of the 11 quest counters.
  changed.Coin = 1.5e300;
  changed.Plus_AT_Speed = 1.37f;
  changed.ExitTime = "2026-12-30 06:00:00";
  changed.DefaultStagePassCount[9] = true;
  changed.DailyQuestCount[10] = 7;
  for (const Data& original : {Data(), changed}) {
    const Writer w = Save(original);
    Data loaded;
    // Spoiled on purpose, so that a field the Reader skipped cannot pass by still holding a
    // matching default.
    loaded.Stage = -99;
    loaded.SantuaryEffect.clear();
    Reader r{w.out};
    loaded.ForEachField(r);
    EXPECT_EQ(Save(loaded).out, w.out);
  }

  T_Data town;
  town.Timer_List[2] = 12.25f;
  town.Buff[0] = 599.5;
  town.Upgrade_Count[5] = true;
  const Writer tw = Save(town);
  T_Data townLoaded;
  Reader tr{tw.out};
  townLoaded.ForEachField(tr);
  EXPECT_EQ(Save(townLoaded).out, tw.out);

  IAPClass iap;
  iap.HuntingPass = true;
  iap.GetCastle10 = true;
  // The fraction must survive here; rounding of countdowns belongs to Save_Layout::Read_IAP, not
  // to the field visit.
  iap.castle5 = 3599.6;
  const Writer iw = Save(iap);
  IAPClass iapLoaded;
  Reader ir{iw.out};
  iapLoaded.ForEachField(ir);
  EXPECT_TRUE(iapLoaded.HuntingPass);
  EXPECT_TRUE(iapLoaded.GetCastle10);
  EXPECT_FALSE(iapLoaded.GetStage10);
  EXPECT_EQ(Save(iapLoaded).out, iw.out);
}

}  // namespace
