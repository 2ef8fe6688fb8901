#pragma once
// A small clock corrected by the server's time: the device clock plus the
// difference measured at the last synchronisation.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

class Time_Class_NTP {
 public:
  static std::chrono::system_clock::duration diffTick;
  static std::chrono::system_clock::time_point syncTime;

  static std::chrono::system_clock::time_point NowTime();
  static std::chrono::system_clock::time_point UtcNowTime();
  // Asks the server-time service; when the answer carries a date, applies it
  // and calls `done` (on the main thread). The service knows the address.
  static void Synchronization(std::function<void()> done);
  // Applies an HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT"); false when it does not parse.
  static bool UpdateDateTime(std::string_view dateStr);
};
