#pragma once
// The service settings: every address, token, id and developer switch the
// services need. Values come from data/settings.json, then the environment
// (IDLE_SETTING_<KEY>), then the command line (--set key=value); the later
// source wins. Every key must be known and every value well formed, or the
// load fails with an error that names the key and where the value came from.
// Secret values (tokens, ids, the app secret) are never printed, not even in
// those errors.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace services {

enum class SettingKind {
  Text,          // any text without control characters
  Flag,          // true / false
  WholeNumber,   // within [min, max]
  RealNumber,    // finite, within [min, max]
  Choice,        // one of `choices`
  WebAddress,    // http:// or https://
  PageAddress,   // http://, https:// or mailto:
  CurrencyCode,  // three capital letters
  Token6,        // six lowercase letters or digits
  Token12,       // twelve lowercase letters or digits
  TokenSlots,    // exactly `slots` entries, each empty or a Token6
  AppSecret,     // five unsigned 32-bit numbers separated by commas
};

struct SettingDefinition {
  std::string key;
  SettingKind kind;
  bool secret = false;
  std::vector<std::string> choices = {};
  double min = 0;
  double max = 0;
  int slots = 0;
};

struct SettingsError {
  std::string key;     // empty when the whole file is at fault
  std::string source;  // "data/settings.json", "environment IDLE_SETTING_X", "flag --set x=..."
  std::string message;
  std::string ToString() const;
};

using Environment = std::vector<std::pair<std::string, std::string>>;

// One `--set key=value` taken from the command line.
struct SettingAssignment {
  std::string key;
  std::string value;
};

class Settings {
 public:
  static const std::vector<SettingDefinition>& Definitions();
  static const SettingDefinition* FindDefinition(std::string_view key);
  // "ads_mode" -> "IDLE_SETTING_ADS_MODE".
  static std::string EnvironmentName(std::string_view key);
  static constexpr std::string_view kEnvironmentPrefix = "IDLE_SETTING_";

  // Typed reads; Text serves every kind stored as text (choices, addresses,
  // tokens...). Asking for an unknown key or with the wrong kind is a
  // programmer error and throws std::logic_error.
  const std::string& Text(std::string_view key) const;
  bool Flag(std::string_view key) const;
  int64_t WholeNumber(std::string_view key) const;
  double RealNumber(std::string_view key) const;
  std::vector<std::string> Slots(std::string_view key) const;

  // Replaces one value from its text form, as the environment and flags do.
  std::optional<SettingsError> SetFromText(std::string_view key, std::string_view text,
                                           const std::string& source);

  // One "key = value" line per setting, secrets shown as "<hidden>".
  std::string Describe() const;

 private:
  friend struct SettingsLoader;
  std::map<std::string, nlohmann::json, std::less<>> values_;
  const nlohmann::json& ValueOf(std::string_view key, SettingKind expected) const;
};

struct SettingsLoad {
  std::optional<Settings> settings;
  std::vector<SettingsError> errors;
  bool Ok() const { return settings.has_value() && errors.empty(); }
  // All errors, one per line, for the start-up message.
  std::string ErrorText() const;
};

// Reads the file, then applies the environment's IDLE_SETTING_* entries, then
// the assignments. Any error leaves `settings` empty.
SettingsLoad LoadSettings(const std::filesystem::path& file, const Environment& environment,
                          const std::vector<SettingAssignment>& assignments);

// The process environment as name/value pairs.
Environment CurrentEnvironment();

// Takes every "--set key=value" (or "--set=key=value") out of `args`, leaving
// the other arguments in order. A malformed one is an error naming the flag.
struct SetFlagParse {
  std::vector<SettingAssignment> assignments;
  std::vector<std::string> remaining;
  std::vector<SettingsError> errors;
};
SetFlagParse ParseSetFlags(const std::vector<std::string>& args);

// What the app calls at start-up: the settings file (by default
// <data dir>/settings.json, so set the data folder first), the process
// environment and the --set flags of `args`, which are removed from it.
SettingsLoad LoadSettingsForApp(std::vector<std::string>& args, const std::filesystem::path& settingsFile = {});

}  // namespace services
