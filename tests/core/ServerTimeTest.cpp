// Server time: the daily, weekly and monthly resets and the hourly chest
// against a real web server on this machine, and the offline progress of a
// game start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "game/core/Base_Manager.h"
#include "game/core/Data_Manager.h"
#include "game/core/FirebaseDB.h"
#include "game/core/Time_Manager.h"
#include "game/core/Tycoon_Manager.h"
#include "game/shell/Utils.h"
#include "services/ServerTime.h"
#include "tests/core/PlatformFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace {

// Every day, hour and month test runs on local time; the tests fix it to UTC.
class UtcZone {
 public:
  UtcZone() {
    const char* tz = std::getenv("TZ");
    had_ = tz != nullptr;
    // Copied, because setenv may invalidate the pointer that getenv returned. The separate flag
    // keeps an unset variable apart from an empty one.
    if (tz) old_ = tz;
    setenv("TZ", "UTC", 1);
    // The C library takes the new zone over at this call, so it follows each change of the
    // variable.
    tzset();
  }
  ~UtcZone() {
    if (had_) {
      setenv("TZ", old_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  bool had_ = false;
  std::string old_;
};

class ServerTimeFixture : public PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    // Registered before Boot, so that no chest can be spawned uncounted; the builder does nothing
    // but count.
    world_->world().templates().Register("Prefabs/Floating", [this](engine::GameObject&) { ++chests_; });
    Boot();
    ASSERT_TRUE(StepUntilReady());
    FinishWebCheck();  // the check the new player's first save started
  }
  // Waits for the regular check to finish, frames and real time alike.
  void FinishWebCheck() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // At least one frame always runs, since an answer is delivered through the main queue. The
    // deadline ends the wait even when a check never finishes.
    do {
      Step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (Base_Manager::s_Time->Web_Check_Running() && std::chrono::steady_clock::now() < deadline);
  }
  // As a member it is set before SetUp boots the game and undone after TearDown, so the whole life
  // of the game runs in UTC.
  UtcZone zone_;
  int chests_ = 0;
};

// A saved time, a server date and the resets that must follow. The tests compare each flag with
// whether the reset happened, so false demands that the counter stays untouched.
struct RolloverCase {
  const char* name;
  const char* exitTime;  // saved local time of the previous check
  const char* serverDate;
  const char* scene;
  bool daily;
  bool weekly;
  bool monthly;
  int chests;
};

class Rollover : public ServerTimeFixture, public testing::WithParamInterface<RolloverCase> {};

TEST_P(Rollover, TheServerDateDrivesTheResets) {
  const RolloverCase& c = GetParam();
  testing_support::LocalHttpServer server("date", c.serverDate);
  services::HttpServerTime http(world_->world().mainQueue(), server.Url(), 5);
  // Replaces the scripted clock with one that asks the local web server, so the date passes
  // through a real HTTP reply.
  Platform::Get().serverTime = &http;

  Data& d = Data_Manager::data;
  IAPClass& iap = Base_Manager::s_Data->IAP_Class;
  d.ExitTime = c.exitTime;
  // Each counter starts at a value its reset would change: keys go from 0 to 2, quest counts from
  // 3 to 0, and the weekly and monthly purchases from 1 to 0.
  d.Dungeon01Key = 0;
  d.DailyQuestCount.fill(3);
  iap.weekly_tycoon = 1;
  iap.month_p = 1;
  Utils::Scenename = c.scene;
  // Chests may already have been counted while the game booted, so only the difference matters.
  const int chestsBefore = chests_;

  Base_Manager::GetTimeCheck();
  FinishWebCheck();
  EXPECT_EQ(d.Dungeon01Key == 2, c.daily);
  EXPECT_EQ(d.DailyQuestCount[10] == 0, c.daily);
  EXPECT_EQ(iap.weekly_tycoon == 0, c.weekly);
  EXPECT_EQ(iap.month_p == 0, c.monthly);
  // A chest needs a new hour of the same day: 13:59 to 14:00 in battle gives one, while 23:00 to
  // 01:00 the next day gives none.
  EXPECT_EQ(chests_ - chestsBefore, c.chests);
  auto parsed = services::ParseHttpDate(c.serverDate);
  ASSERT_TRUE(parsed);
  std::time_t t = std::chrono::system_clock::to_time_t(*parsed);
  char expected[32];
  // Formatting with gmtime matches the game's local time only because the zone is fixed to UTC:
  // "Tue, 10 Mar 2026 14:00:00 GMT" must be stored as "2026-03-10 14:00:00".
  std::strftime(expected, sizeof expected, "%Y-%m-%d %H:%M:%S", std::gmtime(&t));
  EXPECT_EQ(d.ExitTime, expected) << "every check renews the saved time";
  // The HTTP clock is local to this test, so the platform must stop pointing to it before TearDown
  // runs.
  Platform::Get().serverTime = &fakes_->serverTime;
}

// 2026-03-01 is a Sunday.
INSTANTIATE_TEST_SUITE_P(
    Dates, Rollover,
    testing::Values(
        RolloverCase{"NewHourInBattleSpawnsTheChest", "2026-03-10 13:59:00", "Tue, 10 Mar 2026 14:00:00 GMT",
                     "SampleScene", false, false, false, 1},
        RolloverCase{"SameHourNoChest", "2026-03-10 14:00:00", "Tue, 10 Mar 2026 14:10:00 GMT", "SampleScene",
                     false, false, false, 0},
        RolloverCase{"NewHourInTownNoChest", "2026-03-10 13:59:00", "Tue, 10 Mar 2026 14:00:00 GMT", "Tycoon",
                     false, false, false, 0},
        RolloverCase{"NextDaySameWeek", "2026-03-10 23:00:00", "Wed, 11 Mar 2026 01:00:00 GMT", "SampleScene",
                     true, false, false, 0},
        RolloverCase{"MonthEndToFirst", "2026-03-31 22:00:00", "Wed, 01 Apr 2026 08:00:00 GMT", "SampleScene",
                     true, false, true, 0},
        RolloverCase{"SundayToMonday", "2026-03-08 20:00:00", "Mon, 09 Mar 2026 09:00:00 GMT", "SampleScene",
                     true, true, false, 0},
        RolloverCase{"WeekPassedWithoutACheckOnMonday", "2026-03-13 12:00:00", "Tue, 17 Mar 2026 12:00:00 GMT",
                     "SampleScene", true, true, false, 0},
        RolloverCase{"SameDayNumberOfTheNextMonth", "2026-03-10 12:00:00", "Fri, 10 Apr 2026 12:00:00 GMT",
                     "SampleScene", true, true, true, 0},
        RolloverCase{"SameMonthOfTheNextYear", "2025-03-10 12:00:00", "Tue, 10 Mar 2026 12:00:00 GMT",
                     "SampleScene", true, true, true, 0}),
    [](const testing::TestParamInfo<RolloverCase>& param) { return std::string(param.param.name); });

TEST_F(ServerTimeFixture, NewPlayersFirstCheckOnlySetsTheTime) {
  Data_Manager::data.ExitTime = "";
  Data_Manager::data.Dungeon01Key = 0;
  Base_Manager::GetTimeCheck();
  FinishWebCheck();
  EXPECT_FALSE(Data_Manager::data.ExitTime.empty());
  // A daily reset would have raised this to 2.
  EXPECT_EQ(Data_Manager::data.Dungeon01Key, 0);
}

TEST_F(ServerTimeFixture, AtMostOneCheckIsInFlightAndANetworkErrorChangesNothing) {
  // The fixture's start has already fetched the time, so only fetches beyond this number count.
  const int before = fakes_->serverTime.FetchCount();
  services::ServerTimeResult down;
  down.status = services::ServerTimeResult::Status::NetworkError;
  down.error = "connection refused";
  fakes_->serverTime.Script(down);
  Data_Manager::data.ExitTime = "2026-03-10 12:00:00";
  // A save starts a time check as well, so these two saves and the direct call make three
  // requests, of which one may reach the server.
  Base_Manager::s_DB->Save(DB_State::Info, false);
  Base_Manager::s_DB->Save(DB_State::Info, false);
  Base_Manager::GetTimeCheck();
  EXPECT_EQ(fakes_->serverTime.FetchCount() - before, 1);
  FinishWebCheck();
  // The saved time moves only with a successful answer. Had it changed here, the next check would
  // compare against a time the server never gave.
  EXPECT_EQ(Data_Manager::data.ExitTime, "2026-03-10 12:00:00");
}

// ---- offline progress ----

class Offline : public ServerTimeFixture {
 protected:
  // Runs the start-up offline check with the server `secondsAway` after the saved time.
  void RunOfflineCheck(const char* exitTime, double secondsAway) {
    // Init measures the absence from this copy, not from the live record's ExitTime.
    Base_Manager::s_Time->Exit_Time_At_Load = exitTime;
    auto exit = Local_Clock_Text_Parse(exitTime);
    fakes_->serverTime.SetTime(exit + std::chrono::seconds(static_cast<long long>(secondsAway)));
    Base_Manager::s_Time->Init();
    // The answer needs frames to arrive through the main queue. Running timers also lose these
    // five steps, which the exact expectations below allow for.
    for (int i = 0; i < 5; ++i) Step(1);
  }
  static std::chrono::system_clock::time_point Local_Clock_Text_Parse(const char* text) {
    std::tm tm{};
    strptime(text, "%Y-%m-%d %H:%M:%S", &tm);
    // Read as UTC, in agreement with the zone the fixture sets.
    return std::chrono::system_clock::from_time_t(timegm(&tm));
  }
};

TEST_F(Offline, MoreThanAnHourAwayQueuesTheOfflineRewardLessDoesNot) {
  // Emptied first, so that a panel queued during start-up is not taken for the reward.
  Utils::Stack_Open_Panel = {};
  RunOfflineCheck("2026-03-10 12:00:00", 59 * 60);
  EXPECT_TRUE(Utils::Stack_Open_Panel.empty());
  // The span is recorded even when it is too short for a reward.
  EXPECT_DOUBLE_EQ(Base_Manager::s_Time->LoginSpan, 59 * 60);
  RunOfflineCheck("2026-03-10 12:00:00", 61 * 60);
  ASSERT_EQ(Utils::Stack_Open_Panel.size(), 1u);
  EXPECT_EQ(Utils::Stack_Open_Panel.top(), Panel::Offline);
}

TEST_F(Offline, TimeAwayRunsDownTimersAndFillsTheTownAtHalfRate) {
  T_Data& town = Tycoon_Manager::tycoon_Data;
  town.Timer_List[0] = 100;
  town.Timer_List[1] = -0.5f;  // finished before: left alone
  town.Buff[0] = 1200;
  // Long enough to outlast the absence: 30000 - 25200 leaves 4800 seconds.
  Base_Manager::s_Data->IAP_Class.castle5 = 30000;
  const int wood = town.S_Wood;
  const int perUnit = Tycoon_Manager::Seconds_Per_Unit(Building::Yard);
  // Used as a divisor below, so a zero has to end the test here.
  ASSERT_GT(perUnit, 0);
  RunOfflineCheck("2026-03-10 12:00:00", 7 * 3600);
  // Zero after the check; the frames since have taken it just below, where it stays.
  EXPECT_LE(town.Timer_List[0], 0.0f);
  EXPECT_GT(town.Timer_List[0], -0.1f) << "a timer ends at zero, not an hour below it";
  EXPECT_FLOAT_EQ(town.Timer_List[1], -0.5f);
  EXPECT_LT(town.Buff[0], 0);
  EXPECT_NEAR(Base_Manager::s_Data->IAP_Class.castle5, 30000 - 7 * 3600, 1);
  // Seven hours are 25200 seconds, and half rate counts 12600 of them. The integer division drops
  // an unfinished unit.
  EXPECT_EQ(town.S_Wood, wood + (7 * 3600 / 2) / perUnit);
}

TEST_F(Offline, MeasuresFromTheTimeLoadedNotOneASaveRenewedSinceStartUp) {
  // The server will say 19:00. Measured from this value the absence would be one minute and bring
  // no reward; measured from the loaded 12:00 it is 25200 seconds.
  Data_Manager::data.ExitTime = "2026-03-10 18:59:00";  // as a save after start-up would leave it
  Utils::Stack_Open_Panel = {};
  RunOfflineCheck("2026-03-10 12:00:00", 7 * 3600);
  EXPECT_DOUBLE_EQ(Base_Manager::s_Time->LoginSpan, 7 * 3600);
  EXPECT_EQ(Utils::Stack_Open_Panel.size(), 1u);
}

TEST_F(Offline, AClockThatWentBackCountsAsNoTimeAway) {
  T_Data& town = Tycoon_Manager::tycoon_Data;
  town.Timer_List[0] = 100;
  const int wood = town.S_Wood;
  // The server is five hours behind the saved time. A negative span would lengthen the timers and
  // take wood away, so it is limited to 0.
  RunOfflineCheck("2026-03-10 12:00:00", -5 * 3600);
  EXPECT_DOUBLE_EQ(Base_Manager::s_Time->LoginSpan, 0);
  // Only the five frames of the helper have run off the timer.
  EXPECT_FLOAT_EQ(town.Timer_List[0], 100 - 5 * world_->step());
  EXPECT_EQ(town.S_Wood, wood);
}

TEST_F(Offline, ThePermanentSpeedUpIsNeverSwitchedOff) {
  int speedChecks = 0;
  Shell_Seams::GetTimerCheck = [&] { ++speedChecks; };
  Data_Manager::data.GetTime = true;
  Base_Manager::s_Data->IAP_Class.xspeed = true;
  // The permanent purchase is on while the speed buff has run out, the state in which the
  // countdown would otherwise clear the toggle.
  Tycoon_Manager::tycoon_Data.Buff = {5, -1, -1, 0, -1, -1};  // another buff runs, the speed buff does not
  RunOfflineCheck("2026-03-10 12:00:00", 60);
  Step(30);  // the per-frame buff countdown too
  EXPECT_TRUE(Data_Manager::data.GetTime);
  EXPECT_EQ(speedChecks, 0);

  Base_Manager::s_Data->IAP_Class.xspeed = false;
  // The minute away has used up the 5 seconds given to this buff, so it is set again to have one
  // running beside the finished speed buff.
  Tycoon_Manager::tycoon_Data.Buff[0] = 5;
  Step(1);
  EXPECT_FALSE(Data_Manager::data.GetTime) << "without it, a run-out speed buff turns the toggle off";
}

TEST(TimerString, ShowsSpanComponents) {
  const std::tuple<double, bool, const char*> cases[] = {
      {3725, false, "01:02:05"}, {3725, true, "02:05"}, {0, false, "00:00:00"},
      {90061, false, "01:01:01"},  // whole days are dropped
      {59.9996, true, "01:00"},    // rounded to the millisecond first
  };
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the short form leaves out the hour. 90061 is
  // one day plus 3661 seconds, which shows as "01:01:01".
  for (const auto& [value, minute, text] : cases) {
    EXPECT_EQ(Time_Manager::GetTimerString(value, minute), text) << value;
  }
}

}  // namespace
