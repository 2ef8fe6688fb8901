// Events, random ranges, preferences and number text: the small engine pieces.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <fstream>
#include <thread>

#include "engine/Log.h"
#include "engine/Event.h"
#include "engine/NumberText.h"
#include "engine/Paths.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// The first handler disconnects the second before its turn and subscribes another during the same
// raise. Raise(1) must therefore record only "first". With the first handler removed, Raise(2)
// reaches just the one added earlier and records "late".
TEST(EventTest, HandlerRemovedDuringRaiseIsNotCalledAndAddedOneWaits) {
  engine::Event<int> ev;
  std::vector<std::string> calls;
  // Declared before the first handler because that lambda captures it by reference; it gets its
  // real connection only after both subscriptions are made.
  engine::Connection second;
  auto first = ev.Subscribe([&](int) {
    calls.push_back("first");
    second.Disconnect();
    ev.Subscribe([&](int) { calls.push_back("late"); });
  });
  second = ev.Subscribe([&](int) { calls.push_back("second"); });
  ev.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  first.Disconnect();
  ev.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST(EventTest, ScopedConnectionUnsubscribesOnDestruction) {
  engine::Event<> ev;
  int n = 0;
  {
    // The inner block ends the connection's life while the event lives on, so the second raise
    // finds no handler and n stays at 1.
    engine::ScopedConnection c = ev.Subscribe([&] { ++n; });
    ev.Raise();
  }
  ev.Raise();
  EXPECT_EQ(n, 1);
  EXPECT_EQ(ev.HandlerCount(), 0u);
}

// The integer range leaves out its upper bound while the float range may return it. Over 20000
// draws from five values the minimum has to turn up. An empty or reversed integer range returns
// its first argument, so both (3, 3) and (3, 1) give 3.
TEST(RandomTest, RangesFollowTheEngineRules) {
  engine::Random::InitState(42);
  bool sawMin = false;
  for (int i = 0; i < 20000; ++i) {
    int v = engine::Random::Range(5, 10);
    ASSERT_GE(v, 5);
    ASSERT_LT(v, 10);
    sawMin |= v == 5;
    float f = engine::Random::Range(0.0f, 100.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 100.0f);
    engine::Vec2 p = engine::Random::insideUnitCircle();
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
  }
  EXPECT_TRUE(sawMin);
  EXPECT_EQ(engine::Random::Range(3, 3), 3);
  EXPECT_EQ(engine::Random::Range(3, 1), 3);
}

// The generator is shared static state, so seeding it again with 7 restarts the same ten draws.
TEST(RandomTest, SameSeedSameSequence) {
  engine::Random::InitState(7);
  std::vector<int> a, b;
  for (int i = 0; i < 10; ++i) a.push_back(engine::Random::Range(0, 1000));
  engine::Random::InitState(7);
  for (int i = 0; i < 10; ++i) b.push_back(engine::Random::Range(0, 1000));
  EXPECT_EQ(a, b);
}

TEST(PreferencesTest, ValuesAreTypedPersistedAndSurviveAReload) {
  testing_support::HeadlessWorld h;
  engine::Preferences::SetFloat("Volume", 0.25f);
  engine::Preferences::SetInt("FirstStart", 1);
  engine::Preferences::SetString("LOCAL", "fr");
  // Reload makes the following reads come from what was stored, not from values held in memory.
  // The same step after DeleteKey proves that the removal was stored too.
  engine::Preferences::Reload();
  EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("Volume", 1.0f), 0.25f);
  EXPECT_EQ(engine::Preferences::GetInt("FirstStart"), 1);
  EXPECT_EQ(engine::Preferences::GetString("LOCAL"), "fr");
  EXPECT_EQ(engine::Preferences::GetInt("Volume", -1), -1) << "a float key is not an int";
  EXPECT_FALSE(engine::Preferences::HasKey("FXVolume"));
  engine::Preferences::DeleteKey("LOCAL");
  engine::Preferences::Reload();
  EXPECT_FALSE(engine::Preferences::HasKey("LOCAL"));
}

TEST(PreferencesTest, CorruptFileIsKeptAsideAndReported) {
  testing_support::HeadlessWorld h;
  {
    // The stream lives in its own block so that the text is flushed and the file closed before the
    // preferences read it.
    std::ofstream f(h.userData() / "preferences.json");
    f << "{ not json";
  }
  engine::Preferences::Reload();
  // The capture begins after Reload, yet must contain the report, so the file is parsed at the
  // first read and not in Reload. That read falls back to the caller's default of 5.
  engine::LogCapture log;
  EXPECT_EQ(engine::Preferences::GetInt("FirstStart", 5), 5);
  EXPECT_TRUE(log.Contains("corrupt"));
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(h.userData())) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The rest of the name may vary.
    kept += entry.path().filename().string().rfind("preferences.json.corrupt-", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(kept, 1);
}

TEST(NumberTextTest, ParsesAndPrintsTheSameUnderAFrenchLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // The name is copied because a later setlocale call may overwrite the string the query returned.
  std::string saved = previous ? previous : "C";
  bool french = std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr;
  EXPECT_EQ(engine::ParseDouble("1.5").value_or(0), 1.5);
  EXPECT_FALSE(engine::ParseDouble("1,5").has_value());
  EXPECT_EQ(engine::FormatDouble(1.5), "1.5");
  // 2.25 is exact in binary and lies halfway between 2.2 and 2.3, so this fixes the tie rule: it
  // goes to the even digit.
  EXPECT_EQ(engine::FormatFixed(2.25, 1), "2.2");
  EXPECT_EQ(engine::ParseInt(" 42 ").value_or(0), 42);
  EXPECT_FALSE(engine::ParseInt("42x").has_value());
  EXPECT_EQ(engine::FormatDouble(std::nan("")), "NaN");
  std::setlocale(LC_ALL, saved.c_str());
  // The skip leaves the test body, so it comes after the checks and after the locale is restored.
  if (!french) GTEST_SKIP() << "fr_FR.UTF-8 is not installed; checked under the C locale only";
}

// Names are given without an extension, and Datas/Enemy finds Enemy.csv. A missing file, a path
// climbing out with dots and an absolute path each give no value. The data folder is process-wide,
// so the old one is put back at the end.
TEST(ResourcesTest, TextAssetsResolveUnderTheDataFolderOnly) {
  testing_support::TempDir data("idle-data");
  std::filesystem::create_directories(data.path() / "Datas");
  {
    std::ofstream f(data.path() / "Datas" / "Enemy.csv");
    f << "Name,HP\n";
  }
  auto saved = engine::Paths::DataDir();
  engine::Paths::SetDataDir(data.path());
  EXPECT_EQ(engine::Resources::LoadText("Datas/Enemy").value_or(""), "Name,HP\n");
  EXPECT_FALSE(engine::Resources::LoadText("Datas/Missing").has_value());
  EXPECT_FALSE(engine::Resources::LoadText("../etc/passwd").has_value());
  EXPECT_FALSE(engine::Resources::LoadText("/etc/passwd").has_value());
  engine::Paths::SetDataDir(saved);
}

}  // namespace

namespace {

TEST(MainThreadQueueTest, WorkPostedFromAnotherThreadRunsInTheNextFrameOnTheMainThread) {
  testing_support::HeadlessWorld h;
  const auto mainThread = std::this_thread::get_id();
  std::thread::id ranOn;
  std::vector<int> order;
  std::thread worker([&] {
    h.world().mainQueue().Post([&] { ranOn = std::this_thread::get_id(); order.push_back(1); });
    h.world().mainQueue().Post([&] { order.push_back(2); });
  });
  // Joining first guarantees that both posts are queued. The empty list then shows that posting
  // ran nothing on the worker, and Step runs them in the order posted.
  worker.join();
  EXPECT_TRUE(order.empty());
  h.Step();
  EXPECT_EQ(ranOn, mainThread);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
