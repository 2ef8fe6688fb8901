// Sections: the list of settings, checking one value, loading the sources,
// command-line flags.
#include "services/Settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/NumberText.h"
#include "engine/Paths.h"
#include "services/Attribution.h"

extern char** environ;

namespace services {
namespace {

// ---- The list of settings -------------------------------------------------

std::vector<SettingDefinition> MakeDefinitions() {
  using K = SettingKind;
  return {
      {"server_time_url", K::WebAddress},
      {"server_time_timeout_seconds", K::RealNumber, false, {}, 0.1, 60},
      {"network_reachable", K::Flag},
      {"database_check_available", K::Flag},
      {"developer_player_statistics", K::Flag},
      {"account_app_status", K::Choice, false, {"ok", "maintenance", "update-needed"}},
      {"account_login_result",
       K::Choice,
       false,
       {"success", "cancelled", "failed", "update-needed", "maintenance", "app-close", "exit"}},
      {"account_terms_url", K::PageAddress},
      {"account_privacy_url", K::PageAddress},
      {"account_refund_url", K::PageAddress},
      {"customer_service_url", K::PageAddress},
      {"attribution_app_token", K::Token12, true},
      {"attribution_environment", K::Choice, false, {"production", "sandbox"}},
      {"attribution_app_secret", K::AppSecret, true},
      {"attribution_token_purchase", K::Token6, true},
      {"attribution_token_save", K::Token6, true},
      {"attribution_token_sign_up", K::Token6, true},
      {"attribution_token_tap_to_start", K::Token6, true},
      {"attribution_token_first_purchase", K::Token6, true},
      {"attribution_stage_tokens", K::TokenSlots, true, {}, 0, 0, 50},
      {"attribution_ad_revenue_source", K::Text},
      {"ads_app_id_android", K::Text, true},
      {"ads_app_id_ios", K::Text, true},
      {"ads_rewarded_unit_android", K::Text, true},
      {"ads_test_app_id", K::Text, true},
      {"ads_test_rewarded_unit_android", K::Text, true},
      {"ads_test_rewarded_unit_ios", K::Text, true},
      {"ads_test_mode", K::Flag},
      {"ads_keyword", K::Text},
      {"ads_mode", K::Choice, false, {"always-ready", "never-ready", "failing"}},
      {"ads_screen_seconds", K::RealNumber, false, {}, 0, 120},
      {"ads_paid_value_micros", K::WholeNumber, false, {}, 0, 1e12},
      {"ads_paid_currency", K::CurrencyCode},
      {"ads_adapter_name", K::Text},
      {"store_currency", K::CurrencyCode},
      {"store_purchase_mode", K::Choice, false, {"confirm", "decline", "failing"}},
      {"bundles_source_dir", K::Text},
  };
}

const char* KindName(SettingKind kind) {
  switch (kind) {
    case SettingKind::Text: return "a text";
    case SettingKind::Flag: return "true or false";
    case SettingKind::WholeNumber: return "a whole number";
    case SettingKind::RealNumber: return "a number";
    case SettingKind::Choice: return "one of the listed choices";
    case SettingKind::WebAddress: return "an http:// or https:// address";
    case SettingKind::PageAddress: return "an http://, https:// or mailto: address";
    case SettingKind::CurrencyCode: return "a three-letter currency code in capitals";
    case SettingKind::Token6: return "six lowercase letters or digits";
    case SettingKind::Token12: return "twelve lowercase letters or digits";
    case SettingKind::TokenSlots: return "a list of tokens (each empty or six lowercase letters or digits)";
    case SettingKind::AppSecret: return "five unsigned 32-bit numbers separated by commas";
  }
  return "a value";
}

// ---- Checking one value -----------------------------------------------------

bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
}

bool IsToken(std::string_view text, size_t length) {
  return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
         });
}

bool HasSchemeAndRest(std::string_view text, std::string_view scheme) {
  return text.size() > scheme.size() && text.substr(0, scheme.size()) == scheme;
}

bool IsWebAddress(std::string_view text) {
  if (HasControlCharacter(text) || text.find(' ') != std::string_view::npos) return false;
  for (std::string_view scheme : {"http://", "https://"}) {
    if (HasSchemeAndRest(text, scheme) && text[scheme.size()] != '/') return true;
  }
  return false;
}

std::string Quoted(std::string_view value) {
  std::string shown(value.substr(0, 60));
  if (value.size() > 60) shown += "...";
  return "'" + shown + "'";
}

// Checks a value that already has the right JSON type. Returns the problem, or "".
std::string CheckValue(const SettingDefinition& setting, const nlohmann::json& value) {
  switch (setting.kind) {
    case SettingKind::Flag: return "";
    case SettingKind::WholeNumber: {
      auto v = value.get<int64_t>();
      if (setting.min < setting.max && (static_cast<double>(v) < setting.min || static_cast<double>(v) > setting.max)) {
        return "must lie between " + engine::FormatDouble(setting.min) + " and " + engine::FormatDouble(setting.max);
      }
      return "";
    }
    case SettingKind::RealNumber: {
      auto v = value.get<double>();
      if (!std::isfinite(v)) return "must be a finite number";
      if (setting.min < setting.max && (v < setting.min || v > setting.max)) {
        return "must lie between " + engine::FormatDouble(setting.min) + " and " + engine::FormatDouble(setting.max);
      }
      return "";
    }
    case SettingKind::TokenSlots: {
      if (static_cast<int>(value.size()) != setting.slots) {
        return "must have exactly " + std::to_string(setting.slots) + " entries, has " + std::to_string(value.size());
      }
      for (size_t i = 0; i < value.size(); ++i) {
        const auto& s = value[i].get_ref<const std::string&>();
        if (!s.empty() && !IsToken(s, 6)) return "entry " + std::to_string(i) + " is not " + KindName(SettingKind::Token6);
      }
      return "";
    }
    default: break;
  }
  const auto& text = value.get_ref<const std::string&>();
  bool good = true;
  switch (setting.kind) {
    case SettingKind::Text: good = !HasControlCharacter(text); break;
    case SettingKind::Choice:
      if (std::find(setting.choices.begin(), setting.choices.end(), text) == setting.choices.end()) {
        std::string list;
        for (const auto& c : setting.choices) list += (list.empty() ? "" : ", ") + c;
        return "must be one of: " + list;
      }
      break;
    case SettingKind::WebAddress: good = IsWebAddress(text); break;
    case SettingKind::PageAddress:
      good = IsWebAddress(text) ||
             (HasSchemeAndRest(text, "mailto:") && !HasControlCharacter(text) && text.find(' ') == std::string::npos);
      break;
    case SettingKind::CurrencyCode:
      good = text.size() == 3 && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
      break;
    case SettingKind::Token6: good = IsToken(text, 6); break;
    case SettingKind::Token12: good = IsToken(text, 12); break;
    case SettingKind::AppSecret: good = ParseAppSecret(text).has_value(); break;
    default: break;
  }
  return good ? "" : std::string("must be ") + KindName(setting.kind);
}

bool IsTextKind(SettingKind kind) {
  return kind != SettingKind::Flag && kind != SettingKind::WholeNumber && kind != SettingKind::RealNumber &&
         kind != SettingKind::TokenSlots;
}

bool HasJsonTypeOf(const SettingDefinition& setting, const nlohmann::json& value) {
  switch (setting.kind) {
    case SettingKind::Flag: return value.is_boolean();
    case SettingKind::WholeNumber: return value.is_number_integer();
    case SettingKind::RealNumber: return value.is_number();
    case SettingKind::TokenSlots:
      return value.is_array() && std::all_of(value.begin(), value.end(), [](const auto& e) { return e.is_string(); });
    default: return value.is_string();
  }
}

// Text form (environment, flags) -> JSON value of the setting's kind.
std::optional<nlohmann::json> FromText(const SettingDefinition& setting, std::string_view text) {
  switch (setting.kind) {
    case SettingKind::Flag: {
      auto t = engine::Trim(text);
      if (t == "true" || t == "1") return nlohmann::json(true);
      if (t == "false" || t == "0") return nlohmann::json(false);
      return std::nullopt;
    }
    case SettingKind::WholeNumber:
      if (auto v = engine::ParseInt(text)) return nlohmann::json(*v);
      return std::nullopt;
    case SettingKind::RealNumber:
      if (auto v = engine::ParseDouble(text)) return nlohmann::json(*v);
      return std::nullopt;
    case SettingKind::TokenSlots: {
      nlohmann::json list = nlohmann::json::array();
      size_t start = 0;
      while (true) {
        size_t comma = text.find(',', start);
        list.push_back(std::string(engine::Trim(text.substr(start, comma - start))));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
      }
      return list;
    }
    default: return nlohmann::json(std::string(text));
  }
}

SettingsError MakeError(const SettingDefinition& setting, const std::string& source, const std::string& problem,
                        std::string_view shownValue) {
  std::string message = problem;
  if (!setting.secret && !shownValue.empty()) message += ", got " + Quoted(shownValue);
  return {setting.key, source, message};
}

std::string ShownValue(const SettingDefinition& setting, const nlohmann::json& value) {
  if (setting.secret) return "";
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

// ---- Settings ---------------------------------------------------------------

std::string SettingsError::ToString() const {
  std::string text = "settings error";
  if (!key.empty()) text += " in '" + key + "'";
  if (!source.empty()) text += " (from " + source + ")";
  return text + ": " + message;
}

const std::vector<SettingDefinition>& Settings::Definitions() {
  static const std::vector<SettingDefinition> definitions = MakeDefinitions();
  return definitions;
}

const SettingDefinition* Settings::FindDefinition(std::string_view key) {
  for (const auto& setting : Definitions()) {
    if (setting.key == key) return &setting;
  }
  return nullptr;
}

std::string Settings::EnvironmentName(std::string_view key) {
  std::string name(kEnvironmentPrefix);
  for (char c : key) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

const nlohmann::json& Settings::ValueOf(std::string_view key, SettingKind expected) const {
  const SettingDefinition* setting = FindDefinition(key);
  if (!setting) throw std::logic_error("unknown setting '" + std::string(key) + "'");
  bool fits = expected == SettingKind::Text ? IsTextKind(setting->kind) : setting->kind == expected;
  if (!fits) throw std::logic_error("setting '" + std::string(key) + "' read as the wrong kind");
  auto it = values_.find(key);
  if (it == values_.end()) throw std::logic_error("setting '" + std::string(key) + "' has no value");
  return it->second;
}

const std::string& Settings::Text(std::string_view key) const {
  return ValueOf(key, SettingKind::Text).get_ref<const std::string&>();
}
bool Settings::Flag(std::string_view key) const { return ValueOf(key, SettingKind::Flag).get<bool>(); }
int64_t Settings::WholeNumber(std::string_view key) const {
  return ValueOf(key, SettingKind::WholeNumber).get<int64_t>();
}
double Settings::RealNumber(std::string_view key) const {
  return ValueOf(key, SettingKind::RealNumber).get<double>();
}
std::vector<std::string> Settings::Slots(std::string_view key) const {
  return ValueOf(key, SettingKind::TokenSlots).get<std::vector<std::string>>();
}

std::optional<SettingsError> Settings::SetFromText(std::string_view key, std::string_view text,
                                                   const std::string& source) {
  const SettingDefinition* setting = FindDefinition(key);
  if (!setting) return SettingsError{std::string(key), source, "no such setting"};
  auto value = FromText(*setting, text);
  if (!value) return MakeError(*setting, source, std::string("must be ") + KindName(setting->kind), setting->secret ? "" : text);
  if (auto problem = CheckValue(*setting, *value); !problem.empty()) {
    return MakeError(*setting, source, problem, ShownValue(*setting, *value));
  }
  values_[setting->key] = std::move(*value);
  return std::nullopt;
}

std::string Settings::Describe() const {
  std::ostringstream out;
  for (const auto& setting : Definitions()) {
    auto it = values_.find(setting.key);
    out << setting.key << " = ";
    if (setting.secret) out << "<hidden>";
    else if (it != values_.end()) out << (it->second.is_string() ? it->second.get<std::string>() : it->second.dump());
    out << '\n';
  }
  return out.str();
}

std::string SettingsLoad::ErrorText() const {
  std::string text;
  for (const auto& e : errors) text += e.ToString() + "\n";
  return text;
}

// ---- Loading the sources ----------------------------------------------------

struct SettingsLoader {
  static SettingsLoad Load(const std::filesystem::path& file, const Environment& environment,
                           const std::vector<SettingAssignment>& assignments) {
    SettingsLoad load;
    Settings settings;
    const std::string fileSource = file.string();
    auto text = engine::ReadWholeFile(file);
    if (!text) {
      load.errors.push_back({"", fileSource, "cannot read the settings file"});
      return load;
    }
    nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
      load.errors.push_back({"", fileSource, "is not a JSON object"});
      return load;
    }
    for (const auto& [key, value] : root.items()) {
      const SettingDefinition* setting = Settings::FindDefinition(key);
      if (!setting) {
        load.errors.push_back({key, fileSource, "no such setting"});
        continue;
      }
      if (!HasJsonTypeOf(*setting, value)) {
        load.errors.push_back(MakeError(*setting, fileSource, std::string("must be ") + KindName(setting->kind),
                                        ShownValue(*setting, value)));
        continue;
      }
      if (auto problem = CheckValue(*setting, value); !problem.empty()) {
        load.errors.push_back(MakeError(*setting, fileSource, problem, ShownValue(*setting, value)));
        continue;
      }
      settings.values_[key] = value;
    }
    for (const auto& setting : Settings::Definitions()) {
      if (!root.contains(setting.key)) load.errors.push_back({setting.key, fileSource, "missing from the settings file"});
    }
    for (const auto& [name, value] : environment) {
      if (name.rfind(Settings::kEnvironmentPrefix, 0) != 0) continue;
      std::string key = name.substr(Settings::kEnvironmentPrefix.size());
      std::transform(key.begin(), key.end(), key.begin(),
                     [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
      if (auto error = settings.SetFromText(key, value, "environment " + name)) load.errors.push_back(*error);
    }
    for (const auto& assignment : assignments) {
      if (auto error = settings.SetFromText(assignment.key, assignment.value, "flag --set " + assignment.key)) {
        load.errors.push_back(*error);
      }
    }
    if (load.errors.empty()) load.settings = std::move(settings);
    return load;
  }
};

SettingsLoad LoadSettings(const std::filesystem::path& file, const Environment& environment,
                          const std::vector<SettingAssignment>& assignments) {
  return SettingsLoader::Load(file, environment, assignments);
}

Environment CurrentEnvironment() {
  Environment env;
  for (char** entry = environ; entry && *entry; ++entry) {
    std::string_view line(*entry);
    auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    env.emplace_back(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1)));
  }
  return env;
}

// ---- Command-line flags -----------------------------------------------------

SetFlagParse ParseSetFlags(const std::vector<std::string>& args) {
  SetFlagParse parse;
  auto take = [&parse](const std::string& assignment) {
    auto eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0) {
      parse.errors.push_back({"", "flag --set " + assignment, "expected --set key=value"});
      return;
    }
    parse.assignments.push_back({assignment.substr(0, eq), assignment.substr(eq + 1)});
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--set") {
      if (i + 1 >= args.size()) {
        parse.errors.push_back({"", "flag --set", "expected --set key=value"});
        break;
      }
      take(args[++i]);
    } else if (arg.rfind("--set=", 0) == 0) {
      take(arg.substr(6));
    } else {
      parse.remaining.push_back(arg);
    }
  }
  return parse;
}

SettingsLoad LoadSettingsForApp(std::vector<std::string>& args, const std::filesystem::path& settingsFile) {
  SetFlagParse flags = ParseSetFlags(args);
  args = flags.remaining;
  std::filesystem::path file = settingsFile.empty() ? engine::Paths::DataDir() / "settings.json" : settingsFile;
  SettingsLoad load = LoadSettings(file, CurrentEnvironment(), flags.assignments);
  if (!flags.errors.empty()) {
    load.errors.insert(load.errors.begin(), flags.errors.begin(), flags.errors.end());
    load.settings.reset();
  }
  return load;
}

}  // namespace services
