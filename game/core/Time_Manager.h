#pragma once
// Server time and what it drives. The game trusts the "date" header of the
// configured web server, not the device clock:
//  - WebChk, started by every save (at most one at a time): the daily reset
//    when the date changed, the weekly and monthly package resets, the hourly
//    floating chest in the battle scene, the maintenance check, and the
//    renewal of Data.ExitTime;
//  - InitCheck, once per game start: the time away since the last check
//    before the game was closed runs down buffs, offers and upgrade timers
//    and fills the town at half rate.
#include <string>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "services/Device.h"

class Time_Manager {
 public:
  // The time away measured by the last offline check, in seconds.
  double LoginSpan = 0;
  static bool isCheckIn;
  engine::Event<const services::LocalTime&> OnTimeUpdated;
  // Data.ExitTime as the cloud load found it; the offline check measures from it.
  std::string Exit_Time_At_Load;

  engine::Routine WebChk();
  bool Web_Check_Running() const { return webCheckRunning_; }
  // Starts InitCheck on the root object when a previous check time was loaded.
  void Init();
  engine::Routine InitCheck();
  // Starts buff `value` (0..5) for 20 minutes.
  void GetBuff(int value);
  // "01:02:05" for 3725 seconds, or "02:05" with Minute (whole hours dropped).
  static std::string GetTimerString(double value, bool Minute);

  engine::Routine CheckServerTime();
  // Starts CheckServerTime. Never blocks the frame: the answer comes on a later one.
  void Main();

 private:
  bool webCheckRunning_ = false;
};
