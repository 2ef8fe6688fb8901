#pragma once
// The device the game runs on: battery, local clock and time zone, network
// reachability, clipboard, opening an address, quitting, notification
// permission and the device language.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/Environment.h"
#include "services/UrlOpener.h"

namespace services {

enum class DeviceLanguage { Korean, English, Japanese, ChineseSimplified, ChineseTraditional, French, Vietnamese };

// The first usable entry of LANGUAGE, LC_ALL, LC_MESSAGES, LANG (in that
// order): "zh_TW"/"zh_HK" are traditional Chinese, any other "zh" simplified;
// "ko", "ja", "fr", "vi", "en"; anything else (or nothing) is English.
DeviceLanguage LanguageFromEnvironment(const EnvironmentLookup& lookup);

// The charge of the first battery under `powerSupplyRoot` as 0..1, or a
// negative value when there is no battery or its level cannot be read.
float ReadBatteryLevel(const std::filesystem::path& powerSupplyRoot = "/sys/class/power_supply");

// Civil time on the local clock, in the process's time zone.
struct LocalTime {
  int year = 1970, month = 1, day = 1;  // month 1..12
  int hour = 0, minute = 0, second = 0;
  int weekday = 4;                      // 0 Sunday .. 6 Saturday
  long utcOffsetSeconds = 0;
  std::string zoneName;
};
LocalTime ToLocalTime(std::chrono::system_clock::time_point when);
// The instant of a civil local time (weekday, offset and zone are ignored;
// the zone's rules decide daylight saving). nullopt when out of range.
std::optional<std::chrono::system_clock::time_point> FromLocalTime(const LocalTime& local);

class Device {
 public:
  virtual ~Device() = default;
  virtual float BatteryLevel() const = 0;
  virtual std::chrono::system_clock::time_point Now() const = 0;
  virtual LocalTime LocalNow() const { return ToLocalTime(Now()); }
  virtual bool NetworkReachable() const = 0;
  virtual void SetClipboardText(std::string text) = 0;
  virtual std::string ClipboardText() const = 0;
  // Only http, https and mailto addresses are opened.
  virtual bool OpenUrl(const std::string& address) = 0;
  // Asks the app to end: runs the app's quit handler when one is installed;
  // QuitRequested stays true afterwards for an app that polls instead.
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;
  virtual void SetQuitHandler(std::function<void()> handler) = 0;
  virtual bool NotificationPermissionGranted() const = 0;
  virtual void RequestNotificationPermission() = 0;
  virtual DeviceLanguage Language() const = 0;
};

class LocalDevice final : public Device {
 public:
  struct Options {
    bool networkReachable = true;
    std::filesystem::path powerSupplyRoot = "/sys/class/power_supply";
  };
  LocalDevice(Options options, UrlOpener& opener);

  float BatteryLevel() const override { return ReadBatteryLevel(options_.powerSupplyRoot); }
  std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
  bool NetworkReachable() const override { return options_.networkReachable; }
  // An in-process clipboard: copying and pasting within the game works; the
  // desktop's clipboard is left alone.
  void SetClipboardText(std::string text) override { clipboard_ = std::move(text); }
  std::string ClipboardText() const override { return clipboard_; }
  bool OpenUrl(const std::string& address) override { return opener_.Open(address); }
  void Quit() override;
  bool QuitRequested() const override { return quitRequested_; }
  void SetQuitHandler(std::function<void()> handler) override { quitHandler_ = std::move(handler); }
  // The desktop needs no permission to show notifications.
  bool NotificationPermissionGranted() const override { return true; }
  void RequestNotificationPermission() override {}
  DeviceLanguage Language() const override { return LanguageFromEnvironment(ProcessEnvironmentLookup()); }

 private:
  Options options_;
  UrlOpener& opener_;
  std::string clipboard_;
  bool quitRequested_ = false;
  std::function<void()> quitHandler_;
};

}  // namespace services
