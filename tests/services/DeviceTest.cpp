/*
 * Checks what the program learns from the machine it runs on: language, battery level, local time,
 * clipboard and quit requests, and the opening of addresses. The tests replace the real sources
 * with a map of variables, a temporary directory laid out like a power supply tree, a recording
 * opener or a small shell script. The time test changes the time zone of the whole process, so a
 * scope object restores it when the test ends.
 */
#include "services/Device.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Paths.h"
#include "services/UrlOpener.h"
#include "tests/support/TempDir.h"

namespace services {
namespace {

// The lambda holds its own copy of the map, so the lookup stays valid after the argument is gone.
// An unset name gives nullopt, which differs from a variable set to an empty string.
EnvironmentLookup Env(std::map<std::string, std::string> values) {
  return [values](std::string_view name) -> std::optional<std::string> {
    auto it = values.find(std::string(name));
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

TEST(DeviceLanguage, ComesFromTheEnvironmentWithChineseByRegion) {
  using L = DeviceLanguage;
  // LANGUAGE wins over LC_ALL, and LC_ALL over LANG. In a list such as "fr:en" the first entry
  // decides. The last row shows that an empty LANGUAGE and an LC_ALL of "C" are both passed over,
  // so LANG still gives Vietnamese.
  const std::pair<std::map<std::string, std::string>, L> cases[] = {
      {{{"LANG", "zh_TW.UTF-8"}}, L::ChineseTraditional},
      {{{"LANG", "zh_HK"}}, L::ChineseTraditional},
      {{{"LANG", "zh_CN.UTF-8"}}, L::ChineseSimplified},
      {{{"LANG", "zh_SG"}}, L::ChineseSimplified},
      {{{"LANG", "zh"}}, L::ChineseSimplified},
      {{{"LANG", "ko_KR.UTF-8"}}, L::Korean},
      {{{"LANG", "ja_JP.UTF-8"}}, L::Japanese},
      {{{"LANG", "fr_CA"}}, L::French},
      {{{"LANG", "vi_VN"}}, L::Vietnamese},
      {{{"LANG", "de_DE.UTF-8"}}, L::English},
      {{{"LANG", "C"}}, L::English},
      {{}, L::English},
      {{{"LANG", "ko_KR"}, {"LC_ALL", "ja_JP"}}, L::Japanese},
      {{{"LANG", "ko_KR"}, {"LC_ALL", "ja_JP"}, {"LANGUAGE", "fr:en"}}, L::French},
      {{{"LANGUAGE", ""}, {"LC_ALL", "C"}, {"LANG", "vi_VN"}}, L::Vietnamese},
  };
  for (const auto& [env, expected] : cases) {
    EXPECT_EQ(LanguageFromEnvironment(Env(env)), expected) << (env.count("LANG") ? env.at("LANG") : "(none)");
  }
}

TEST(DeviceBattery, ReadsTheFirstBatteryAndIsNegativeWithout) {
  testing_support::TempDir dir;
  EXPECT_LT(ReadBatteryLevel(dir.path()), 0.0f);
  EXPECT_LT(ReadBatteryLevel(dir.path() / "missing"), 0.0f);

  std::filesystem::create_directories(dir.path() / "AC");
  // The mains adapter must be skipped by its type, since it has no charge to report.
  std::ofstream(dir.path() / "AC/type") << "Mains\n";
  std::filesystem::create_directories(dir.path() / "BAT0");
  std::ofstream(dir.path() / "BAT0/type") << "Battery\n";
  std::ofstream(dir.path() / "BAT0/energy_now") << "30000\n";
  std::ofstream(dir.path() / "BAT0/energy_full") << "60000\n";
  // Without a capacity file the level is the quotient of the energy files, 30000 / 60000 = 0.5.
  EXPECT_FLOAT_EQ(ReadBatteryLevel(dir.path()), 0.5f);
  // A readable capacity takes precedence over the energy files, so the level moves from 0.5 to
  // 0.87. Once the text is not a number, the quotient is used again.
  std::ofstream(dir.path() / "BAT0/capacity") << "87\n";
  EXPECT_FLOAT_EQ(ReadBatteryLevel(dir.path()), 0.87f);
  std::ofstream(dir.path() / "BAT0/capacity", std::ios::trunc) << "unknown\n";
  EXPECT_FLOAT_EQ(ReadBatteryLevel(dir.path()), 0.5f);
}

TEST(UrlOpener, OnlyWebAndMailAddressesAreOpened) {
  RecordingUrlOpener opener;
  // Besides foreign schemes, the list holds a space, a line break, a leading dash, an empty text
  // and a scheme with no host.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "-–help", "http://", "",
                          "https://x\n--new-window", "ftp://example.com"}) {
    EXPECT_FALSE(opener.Open(bad)) << bad;
  }
  EXPECT_TRUE(opener.Open("https://example.com/terms?x=1"));
  EXPECT_TRUE(opener.Open("mailto:help@example.com"));
  EXPECT_EQ(opener.Opened().size(), 2u);
}

TEST(UrlOpener, DesktopOpenerPassesTheAddressAsOneArgumentWithoutAShell) {
  testing_support::TempDir dir;
  auto script = dir.path() / "opener.sh";
  auto received = dir.path() / "received.txt";
  // The script writes to a temporary name and then renames it, so the polling loop below can't see
  // the file before its content is complete.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << received.string() << ".tmp'\nmv '"
                        << received.string() << ".tmp' '" << received.string() << "'\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  // A shell would expand the $(...) and backquote parts or split the text at the semicolon and
  // ampersand. Receiving it unchanged shows that no shell read it.
  const std::string address = "https://example.com/?q=$(touch${IFS}pwned);x=`id`&y='1'";
  DesktopUrlOpener opener(script.string());
  ASSERT_TRUE(opener.Open(address));
  // The opener doesn't hand back the script's output, so the test polls for it, up to 500 times 10
  // ms, about five seconds.
  for (int i = 0; i < 500 && !std::filesystem::exists(received); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(engine::ReadWholeFile(received).value_or("(nothing)"), address);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

// Sets the process time zone for one test and puts the old one back.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    // The old value is copied into a string because the pointer from getenv may not survive the
    // setenv below.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    // An empty optional means TZ was not set before, so it is removed instead of being set to an
    // empty text.
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(DeviceClock, LocalTimeFollowsTheTimeZoneBothWays) {
  // POSIX zone texts count westward, so "KST-9" lies nine hours ahead of UTC and 08:49:37 GMT
  // becomes 17:49:37.
  ZoneScope zone("KST-9");
  auto instant = std::chrono::system_clock::from_time_t(784111777);  // Sun, 06 Nov 1994 08:49:37 GMT
  LocalTime local = ToLocalTime(instant);
  EXPECT_EQ(local.year, 1994);
  EXPECT_EQ(local.day, 6);
  EXPECT_EQ(local.hour, 17);
  EXPECT_EQ(local.weekday, 0);
  EXPECT_EQ(local.utcOffsetSeconds, 9 * 3600);
  EXPECT_EQ(local.zoneName, "KST");
  EXPECT_EQ(FromLocalTime(local), instant);
  LocalTime nextDay = local;
  nextDay.day = 7;
  nextDay.hour = 0;
  // From 17:49:37 on the 6th to 00:49:37 on the 7th is seven hours. The weekday field still holds
  // the old day, so the result must come from the date.
  EXPECT_EQ(FromLocalTime(nextDay), instant + std::chrono::hours(7));
}

TEST(LocalDevice, DesktopFactsAndQuitRequest) {
  RecordingUrlOpener opener;
  LocalDevice device({false, "/nonexistent"}, opener);
  EXPECT_LT(device.BatteryLevel(), 0.0f);
  EXPECT_FALSE(device.NetworkReachable());
  EXPECT_TRUE(device.NotificationPermissionGranted());
  device.SetClipboardText("member0001");
  EXPECT_EQ(device.ClipboardText(), "member0001");
  int quits = 0;
  device.SetQuitHandler([&] { ++quits; });
  device.Quit();
  EXPECT_TRUE(device.QuitRequested());
  EXPECT_EQ(quits, 1);
  LocalTime local = device.LocalNow();
  // This reads the real clock, so only bounds can be checked.
  EXPECT_GE(local.year, 2024);
  EXPECT_GE(local.month, 1);
  EXPECT_LE(local.month, 12);
}

}  // namespace
}  // namespace services
