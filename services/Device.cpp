// Sections: environment and language, battery, local time, the local device.
#include "services/Device.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <vector>

#include "engine/NumberText.h"
#include "engine/Paths.h"

namespace services {

// ---- Environment and language -------------------------------------------------

EnvironmentLookup ProcessEnvironmentLookup() {
  return [](std::string_view name) -> std::optional<std::string> {
    // getenv needs a terminated string, which a string_view does not promise, hence the temporary.
    // The value is copied because a later change to the environment may invalidate the pointer. A
    // variable set to nothing comes back as "", not nullopt.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

namespace {

// "zh_TW.UTF-8@x" -> {"zh", "TW"}; "" language for C/POSIX or nothing.
std::pair<std::string, std::string> LanguageAndRegion(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  size_t split = locale.find_first_of("_-");
  std::string language(locale.substr(0, split));
  // The npos test matters: npos + 1 wraps to 0, so "ko" would otherwise get the region "KO".
  std::string region = split == std::string_view::npos ? "" : std::string(locale.substr(split + 1));
  std::transform(language.begin(), language.end(), language.begin(),
                 [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  std::transform(region.begin(), region.end(), region.begin(),
                 [](char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
  return {language, region};
}

}  // namespace

// Gathers all candidates in order of priority, then takes the first one that maps to a supported
// language. Unsupported entries are passed over: LANGUAGE "de:fr" gives French, because "de"
// matches nothing and the loop goes on.
DeviceLanguage LanguageFromEnvironment(const EnvironmentLookup& lookup) {
  std::vector<std::string> candidates;
  if (auto language = lookup("LANGUAGE")) {
    std::string_view list(*language);
    size_t start = 0;
    // LANGUAGE is a list separated by colons. Empty pieces, as in "en:", become empty candidates
    // and are skipped below.
    while (start <= list.size()) {
      size_t colon = list.find(':', start);
      candidates.emplace_back(list.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
      if (colon == std::string_view::npos) break;
      start = colon + 1;
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (auto value = lookup(name)) candidates.push_back(*value);
  }
  for (const auto& candidate : candidates) {
    auto [language, region] = LanguageAndRegion(candidate);
    if (language.empty()) continue;
    if (language == "zh") {
      return (region == "TW" || region == "HK") ? DeviceLanguage::ChineseTraditional : DeviceLanguage::ChineseSimplified;
    }
    if (language == "ko") return DeviceLanguage::Korean;
    if (language == "ja") return DeviceLanguage::Japanese;
    if (language == "fr") return DeviceLanguage::French;
    if (language == "vi") return DeviceLanguage::Vietnamese;
    if (language == "en") return DeviceLanguage::English;
  }
  return DeviceLanguage::English;
}

// ---- Battery --------------------------------------------------------------------

namespace {

std::optional<double> ReadNumber(const std::filesystem::path& file) {
  auto text = engine::ReadWholeFile(file);
  if (!text) return std::nullopt;
  return engine::ParseDouble(*text);
}

}  // namespace

float ReadBatteryLevel(const std::filesystem::path& powerSupplyRoot) {
  std::error_code ec;
  std::vector<std::filesystem::path> supplies;
  // With `ec` a folder that cannot be opened yields no entries instead of an exception, and the
  // result is then -1.
  for (const auto& entry : std::filesystem::directory_iterator(powerSupplyRoot, ec)) supplies.push_back(entry.path());
  // Directory order is unspecified; sorting makes the choice between several batteries repeatable.
  std::sort(supplies.begin(), supplies.end());
  for (const auto& supply : supplies) {
    auto type = engine::ReadWholeFile(supply / "type");
    if (!type || engine::Trim(*type) != "Battery") continue;
    // A percentage: 85 gives 0.85, and a reading above 100 is capped at 1.
    if (auto capacity = ReadNumber(supply / "capacity"); capacity && *capacity >= 0) {
      return static_cast<float>(std::min(*capacity, 100.0) / 100.0);
    }
    // Without a usable capacity the level is the ratio of a now/full pair, energy before charge:
    // 30 of 40 gives 0.75. The unit cancels out, and `*f > 0` prevents a division by zero. If
    // neither pair works, the next supply is tried.
    for (auto [now, full] : {std::pair{"energy_now", "energy_full"}, std::pair{"charge_now", "charge_full"}}) {
      auto n = ReadNumber(supply / now);
      auto f = ReadNumber(supply / full);
      if (n && f && *f > 0 && *n >= 0) return static_cast<float>(std::min(*n / *f, 1.0));
    }
  }
  return -1.0f;
}

// ---- Local time -----------------------------------------------------------------

LocalTime ToLocalTime(std::chrono::system_clock::time_point when) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm parts{};
  // localtime_r fills the caller's own struct, unlike localtime, whose shared buffer another call
  // could overwrite.
  localtime_r(&seconds, &parts);
  LocalTime local;
  // The C struct counts years from 1900 and months from 0, so 125 and 0 mean January 2025.
  // FromLocalTime takes the same offsets off again.
  local.year = parts.tm_year + 1900;
  local.month = parts.tm_mon + 1;
  local.day = parts.tm_mday;
  local.hour = parts.tm_hour;
  local.minute = parts.tm_min;
  local.second = parts.tm_sec;
  local.weekday = parts.tm_wday;
  local.utcOffsetSeconds = parts.tm_gmtoff;
  local.zoneName = parts.tm_zone ? parts.tm_zone : "";
  return local;
}

std::optional<std::chrono::system_clock::time_point> FromLocalTime(const LocalTime& local) {
  std::tm parts{};
  parts.tm_year = local.year - 1900;
  parts.tm_mon = local.month - 1;
  parts.tm_mday = local.day;
  parts.tm_hour = local.hour;
  parts.tm_min = local.minute;
  parts.tm_sec = local.second;
  // A negative value makes mktime work out whether daylight saving applies; the zero left by the
  // initialiser would claim standard time and shift summer times.
  parts.tm_isdst = -1;
  // mktime carries overflowing fields over, so 32 January becomes 1 February and is not refused.
  std::time_t seconds = std::mktime(&parts);
  // -1 is mktime's error value but also the real instant one second before the epoch, which falls
  // in local year 1969 or 1970 depending on the zone. For those years the result is therefore
  // accepted.
  if (seconds == static_cast<std::time_t>(-1) && !(local.year == 1969 || local.year == 1970)) return std::nullopt;
  return std::chrono::system_clock::from_time_t(seconds);
}

// ---- The local device -------------------------------------------------------------

LocalDevice::LocalDevice(Options options, UrlOpener& opener) : options_(std::move(options)), opener_(opener) {}

void LocalDevice::Quit() {
  // Set before the handler runs, so a handler that asks QuitRequested already sees true. Each
  // further call to Quit runs the handler again.
  quitRequested_ = true;
  if (quitHandler_) quitHandler_();
}

}  // namespace services
