/*
 * Keeps one shared offset between the server's clock and the device's. Synchronization fetches the
 * date, UpdateDateTime turns it into the offset, and NowTime adds it; UtcNowTime stays on the
 * plain device clock.
 */
#include "game/core/Time_Class_NTP.h"

#include <memory>

#include "game/core/Platform.h"
#include "services/ServerTime.h"

std::chrono::system_clock::duration Time_Class_NTP::diffTick{0};
std::chrono::system_clock::time_point Time_Class_NTP::syncTime = std::chrono::system_clock::now();

std::chrono::system_clock::time_point Time_Class_NTP::NowTime() { return std::chrono::system_clock::now() + diffTick; }

std::chrono::system_clock::time_point Time_Class_NTP::UtcNowTime() { return std::chrono::system_clock::now(); }

void Time_Class_NTP::Synchronization(std::function<void()> done) {
  auto* st = Platform::Get().serverTime;
  if (!st) return;
  st->Fetch(engine::ForeverToken(), [done = std::move(done)](const services::ServerTimeResult& r) {
    if (r.Ok() && UpdateDateTime(r.dateHeader) && done) done();
  });
}

bool Time_Class_NTP::UpdateDateTime(std::string_view dateStr) {
  auto parsed = services::ParseHttpDate(dateStr);
  if (!parsed) return false;
  syncTime = *parsed;
  // Positive when the server is ahead: server 12:00:05 against device 12:00:00 stores +5 s.
  diffTick = syncTime - std::chrono::system_clock::now();
  return true;
}
