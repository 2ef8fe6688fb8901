/*
 * Runs the game's time rules on the server's clock through routines that ask for the time and wait
 * for the answer without blocking a frame. WebChk compares the answer with the saved check time,
 * applies the resets and then renews that time. InitCheck measures the absence from
 * Exit_Time_At_Load and takes it off the buffs, offers and timers before adding the town's goods.
 * Both leave the saved data untouched when no usable answer comes. CheckServerTime is separate: it
 * synchronises Time_Class_NTP and sets isCheckIn.
 */
#include "game/core/Time_Manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "engine/Log.h"
#include "game/core/Base_Manager.h"
#include "game/core/Data_Manager.h"
#include "game/core/Local_Clock_Text.h"
#include "game/core/Platform.h"
#include "game/core/Shell_Seams.h"
#include "game/core/Time_Class_NTP.h"
#include "game/core/Tycoon_Manager.h"
#include "game/core/ZaziRor_Manager.h"
#include "game/shell/Utils.h"
#include "services/ServerTime.h"

bool Time_Manager::isCheckIn = false;

namespace {

using Answer = std::shared_ptr<std::optional<services::ServerTimeResult>>;

// Asks the server-time service; the routine then waits for `answer`.
Answer Ask_Server_Time() {
  // The callback holds its own share of the answer, so it can still write to it if the routine has
  // been stopped meanwhile.
  auto answer = std::make_shared<std::optional<services::ServerTimeResult>>();
  if (auto* st = Platform::Get().serverTime) {
    st->Fetch(engine::ForeverToken(), [answer](const services::ServerTimeResult& r) { *answer = r; });
  } else {
    // Without a service the answer is filled at once with an error, so the waiting routine goes on
    // to its failure branch instead of waiting forever.
    services::ServerTimeResult none;
    none.error = "no server-time service";
    *answer = none;
  }
  return answer;
}

// Clears the running flag however the routine ends (finished or stopped).
struct Running_Flag {
  bool& flag;
  explicit Running_Flag(bool& f) : flag(f) { flag = true; }
  ~Running_Flag() { flag = false; }
  Running_Flag(const Running_Flag&) = delete;
  Running_Flag& operator=(const Running_Flag&) = delete;
};

// Pads to two digits and keeps the sign in front: 5 gives "05", -5 gives "-05".
std::string Two_Digits(long v) {
  std::string digits = std::to_string(v < 0 ? -v : v);
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return (v < 0 ? "-" : "") + digits;
}

}  // namespace

engine::Routine Time_Manager::WebChk() {
  // Lives in the routine's frame, so the flag stays set across the wait and is cleared on each way
  // out.
  Running_Flag running(webCheckRunning_);
  Answer answer = Ask_Server_Time();
  const auto* pending = answer.get();
  co_await engine::WaitUntil([pending] { return pending->has_value(); });
  const services::ServerTimeResult& r = **answer;
  if (!r.Ok()) {
    engine::Debug::LogWarning("server time: " + (r.error.empty() ? std::string("no usable date") : r.error));
    co_return;
  }
  engine::Debug::Log(r.dateHeader);
  services::LocalTime now = services::ToLocalTime(r.time);
  Data& data = Data_Manager::data;
  // An empty saved time skips the resets and the status check; the first answer is then only
  // recorded below.
  if (!data.ExitTime.empty()) {
    if (auto exit = Local_Clock_Text::Parse(data.ExitTime)) {
      IAPClass& iap = Base_Manager::s_Data->IAP_Class;
      if (Local_Clock_Text::DayNumber(*exit) == Local_Clock_Text::DayNumber(now)) {
        // The day is the same here, so comparing hours is enough. It counts clock hours, not
        // elapsed ones: 10:59 to 11:01 passes, 10:01 to 10:59 does not.
        if (exit->hour < now.hour && Utils::Scenename == "SampleScene") Base_Manager::GetAdUnit();
      } else {
        Base_Manager::ReturnDayCount();
        // Whenever a new week has begun, not only when the check falls on a Monday.
        if (Local_Clock_Text::WeekStart(*exit) != Local_Clock_Text::WeekStart(now)) iap.weekly_tycoon = 0;
        // The year is compared too, so the same month a year later still resets.
        if (exit->year != now.year || exit->month != now.month) iap.month_p = 0;
      }
      Base_Manager::s_Zaziror->AppCheck();
    } else {
      engine::Debug::LogWarning("saved check time '" + data.ExitTime + "' does not read as a time; renewed");
    }
  }
  // Must stay after the comparisons above, which need the old time. An unreadable old time is
  // replaced here as well.
  data.ExitTime = Local_Clock_Text::Format(now);
  OnTimeUpdated.Raise(now);
}

void Time_Manager::Init() {
  if (Exit_Time_At_Load.empty() || !Base_Manager::s_instance) return;
  Base_Manager::s_instance->StartCoroutine(InitCheck());
}

engine::Routine Time_Manager::InitCheck() {
  Answer answer = Ask_Server_Time();
  const auto* pending = answer.get();
  co_await engine::WaitUntil([pending] { return pending->has_value(); });
  const services::ServerTimeResult& r = **answer;
  if (!r.Ok()) {
    engine::Debug::LogWarning("offline check: " + (r.error.empty() ? std::string("no usable date") : r.error));
    co_return;
  }
  // Measured from the copy taken at load, because WebChk overwrites data.ExitTime and would
  // shorten the absence to almost nothing.
  auto exit = Local_Clock_Text::Parse(Exit_Time_At_Load);
  auto exitInstant = exit ? services::FromLocalTime(*exit) : std::nullopt;
  if (!exitInstant) {
    engine::Debug::LogWarning("offline check: the saved check time does not read as a time");
    co_return;
  }
  double span = std::chrono::duration<double>(r.time - *exitInstant).count();
  // A clock that went back (another time zone, a server hiccup) counts as no time away.
  if (!(span > 0)) span = 0;
  LoginSpan = span;
  engine::Debug::Log("time away: " + std::to_string(static_cast<long long>(span)) + " s");

  // Only an absence of more than one hour queues the offline panel; exactly 3600 s does not.
  if (span > 60.0 * 60.0) Utils::Stack_Open_Panel.push(Panel::Offline);

  T_Data& town = Tycoon_Manager::tycoon_Data;
  for (double& buff : town.Buff) {
    // Values below zero are left alone. A running buff may end below zero: 100 s left and 300 s
    // away gives -200.
    if (buff >= 0) buff -= span;
  }
  IAPClass& iap = Base_Manager::s_Data->IAP_Class;
  for (double* offer : iap.Offer_Countdowns()) {
    if (*offer >= 0) *offer -= span;
  }

  const long long away = static_cast<long long>(span);
  for (Building b : {Building::Yard, Building::Ranch, Building::Mine}) {
    int perUnit = Tycoon_Manager::Seconds_Per_Unit(b);
    // Zero means the building produces nothing, and it would also be a divisor below.
    if (perUnit <= 0) continue;
    // In 64 bits and capped, so a long absence can never wrap a stock negative.
    int& stock = Tycoon_Manager::Stock_Of(b);
    // Halving the time gives the half rate. With a stock of 10, 7200 s away and 60 s per unit,
    // 3600 / 60 adds 60 and makes 70.
    long long filled = static_cast<long long>(stock) + (away / 2) / perUnit;
    stock = static_cast<int>(std::min<long long>(filled, std::numeric_limits<int>::max()));
  }

  // The paid permanent speed-up is never switched off here.
  if (town.Buff[3] <= 0 && !iap.xspeed) {
    // Buff[3] has already been run down above, so a buff that ended during the absence is caught
    // here.
    Data_Manager::data.GetTime = false;
    Shell_Seams::Call(Shell_Seams::GetTimerCheck);
  }

  for (float& timer : town.Timer_List) {
    // Unlike the buffs, a running timer stops at 0, and a negative one keeps its value.
    if (timer >= 0) timer = std::max(0.0f, static_cast<float>(timer - span));
  }
}

void Time_Manager::GetBuff(int value) {
  if (value < 0 || value >= static_cast<int>(Tycoon_Manager::tycoon_Data.Buff.size())) return;
  // Sets 1200 s outright, so a buff that is still running restarts and does not add up.
  Tycoon_Manager::tycoon_Data.Buff[static_cast<size_t>(value)] = 1200;
}

std::string Time_Manager::GetTimerString(double value, bool Minute) {
  // Rounding NaN or infinity to an integer has no defined result, so both show as zero.
  if (!std::isfinite(value)) value = 0;
  // Span components, each truncated towards zero like a clock span's.
  long long ms = std::llround(value * 1000.0);
  // The value was rounded to milliseconds first, so 59.9996 s counts as 60 s and shows "01:00"
  // with Minute.
  long long totalSeconds = ms / 1000;
  long seconds = static_cast<long>(totalSeconds % 60);
  long minutes = static_cast<long>((totalSeconds / 60) % 60);
  // Whole days are dropped: 90000 s is 25 hours and shows "01:00:00".
  long hours = static_cast<long>((totalSeconds / 3600) % 24);
  if (Minute) return Two_Digits(minutes) + ":" + Two_Digits(seconds);
  return Two_Digits(hours) + ":" + Two_Digits(minutes) + ":" + Two_Digits(seconds);
}

engine::Routine Time_Manager::CheckServerTime() {
  auto done = std::make_shared<bool>(false);
  Time_Class_NTP::Synchronization([done] { *done = true; });
  const bool* finished = done.get();
  co_await engine::WaitUntil([finished] { return *finished; });
  engine::Debug::Log("synchronised server time: " +
                     Local_Clock_Text::Format(services::ToLocalTime(Time_Class_NTP::NowTime())));
  isCheckIn = true;
}

void Time_Manager::Main() {
  if (Base_Manager::s_instance) Base_Manager::s_instance->StartCoroutine(CheckServerTime());
}
