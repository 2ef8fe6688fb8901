/*
 * Checks how settings are put together from the shipped file, the environment and the command-line
 * flags, and how bad input is refused. Most tests start from the real settings.json, so they also
 * fail when that file and the known settings drift apart. A load gives either complete settings or
 * a list of errors naming the key and its source, and the tests check both sides.
 */
#include "services/Settings.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace services {
namespace {

// Without IDLE_DATA_DIR the path is relative to the working directory, so the tests must then run
// from the folder that holds data.
std::filesystem::path ShippedSettings() {
  const char* data = std::getenv("IDLE_DATA_DIR");
  return std::filesystem::path(data ? data : "data") / "settings.json";
}

// A copy of the shipped file with one member changed (or removed when `value` is discarded).
std::filesystem::path EditedCopy(const testing_support::TempDir& dir, const std::string& key, nlohmann::json value) {
  std::ifstream in(ShippedSettings());
  // The ordered variant keeps the members in file order, so the copy differs from the original
  // only in the edited member.
  auto root = nlohmann::ordered_json::parse(in);
  // A discarded value is the parser library's mark for "no value", which leaves null free to be
  // used as a real test value.
  if (value.is_discarded()) {
    root.erase(key);
  } else {
    root[key] = value;
  }
  auto path = dir.path() / "settings.json";
  // The stream is a temporary: it is flushed and closed at the end of this statement, so the file
  // is complete before its path is returned.
  std::ofstream(path) << root.dump(2);
  return path;
}

TEST(Settings, ShippedFileLoadsWithEveryKnownSetting) {
  auto load = LoadSettings(ShippedSettings(), {}, {});
  ASSERT_TRUE(load.Ok()) << load.ErrorText();
  EXPECT_EQ(load.settings->Text("ads_mode"), "always-ready");
  EXPECT_EQ(load.settings->Slots("attribution_stage_tokens").size(), 50u);
  EXPECT_TRUE(load.settings->Flag("network_reachable"));
}

// ads_mode is set in all three places and the flag wins. The other two keys have no flag, so the
// environment beats the file. UNRELATED lacks the prefix and is passed over without an error.
TEST(Settings, FlagOverridesEnvironmentWhichOverridesFile) {
  Environment env{{"IDLE_SETTING_ADS_MODE", "never-ready"},
                  {"IDLE_SETTING_ADS_SCREEN_SECONDS", "2.5"},
                  {"IDLE_SETTING_NETWORK_REACHABLE", "false"},
                  {"UNRELATED", "x"}};
  auto load = LoadSettings(ShippedSettings(), env, {{"ads_mode", "failing"}});
  ASSERT_TRUE(load.Ok()) << load.ErrorText();
  EXPECT_EQ(load.settings->Text("ads_mode"), "failing");
  EXPECT_DOUBLE_EQ(load.settings->RealNumber("ads_screen_seconds"), 2.5);
  EXPECT_FALSE(load.settings->Flag("network_reachable"));
}

// One faulty input with the key and source its error must name; source is only a part of the full
// text.
struct BadSource {
  const char* what;
  Environment env;
  std::vector<SettingAssignment> flags;
  const char* key;
  const char* source;
};

TEST(Settings, UnknownKeyOrMalformedValueNamesKeyAndSource) {
  // Each case holds a single fault on top of a good file, so exactly one error is expected and a
  // second one would mean a knock-on complaint.
  const BadSource cases[] = {
      {"unknown env key", {{"IDLE_SETTING_ADS_MOOD", "x"}}, {}, "ads_mood", "environment IDLE_SETTING_ADS_MOOD"},
      {"choice not offered", {}, {{"ads_mode", "sometimes"}}, "ads_mode", "flag --set ads_mode"},
      {"flag not a flag", {{"IDLE_SETTING_NETWORK_REACHABLE", "maybe"}}, {}, "network_reachable", "environment"},
      {"number out of range", {}, {{"server_time_timeout_seconds", "0"}}, "server_time_timeout_seconds", "flag"},
      {"number with comma", {}, {{"ads_screen_seconds", "2,5"}}, "ads_screen_seconds", "flag"},
      {"address without scheme", {}, {{"server_time_url", "example.com"}}, "server_time_url", "flag"},
      {"page with a script scheme", {}, {{"account_terms_url", "javascript:alert(1)"}}, "account_terms_url", "flag"},
      {"short event token", {}, {{"attribution_token_save", "abc"}}, "attribution_token_save", "flag"},
      {"too few stage slots", {}, {{"attribution_stage_tokens", "aaaaaa,bbbbbb"}}, "attribution_stage_tokens", "flag"},
      {"unknown flag key", {}, {{"no_such", "1"}}, "no_such", "flag --set no_such"},
  };
  for (const auto& c : cases) {
    auto load = LoadSettings(ShippedSettings(), c.env, c.flags);
    ASSERT_FALSE(load.Ok()) << c.what;
    // One bad value withholds all settings, so a caller cannot go on with a half-checked set.
    EXPECT_FALSE(load.settings.has_value()) << c.what;
    ASSERT_EQ(load.errors.size(), 1u) << c.what << ": " << load.ErrorText();
    EXPECT_EQ(load.errors[0].key, c.key) << c.what;
    EXPECT_NE(load.errors[0].source.find(c.source), std::string::npos) << c.what << ": " << load.errors[0].source;
    EXPECT_NE(load.ErrorText().find(c.key), std::string::npos) << c.what;
  }
}

// The file is held to the exact list of settings: an extra key, a missing key and a wrong type are
// all errors. The string "yes" does not pass for a boolean, nor 1.5 for a whole number.
TEST(Settings, FileWithUnknownMissingOrMistypedKeyIsRefused) {
  testing_support::TempDir dir;
  struct Case {
    const char* key;
    nlohmann::json value;
    const char* message;
  };
  const Case cases[] = {{"ads_moode", "always-ready", "no such setting"},
                        {"ads_mode", nlohmann::json(nlohmann::json::value_t::discarded), "missing"},
                        {"network_reachable", "yes", "must be true or false"},
                        {"ads_paid_value_micros", 1.5, "whole number"}};
  for (const auto& c : cases) {
    // Each round starts again from the shipped file and overwrites the previous copy, so faults do
    // not add up.
    auto load = LoadSettings(EditedCopy(dir, c.key, c.value), {}, {});
    ASSERT_EQ(load.errors.size(), 1u) << c.key << ": " << load.ErrorText();
    EXPECT_EQ(load.errors[0].key, c.key);
    EXPECT_NE(load.errors[0].source.find("settings.json"), std::string::npos);
    EXPECT_NE(load.errors[0].message.find(c.message), std::string::npos) << load.errors[0].message;
  }
  // The text breaks off after the colon; a syntax error must come back as one ordinary error
  // naming the file, not as an exception.
  std::ofstream(dir.path() / "broken.json") << "{ \"ads_mode\": ";
  auto broken = LoadSettings(dir.path() / "broken.json", {}, {});
  ASSERT_EQ(broken.errors.size(), 1u);
  EXPECT_NE(broken.errors[0].ToString().find("broken.json"), std::string::npos);
}

// Error texts and descriptions may end up in logs, so neither may repeat a hidden value, whether
// it was refused or accepted.
TEST(Settings, SecretValuesNeverAppearInErrorsOrDescription) {
  const std::string secret = "SECRET-VALUE-123";
  auto bad = LoadSettings(ShippedSettings(), {{"IDLE_SETTING_ATTRIBUTION_APP_TOKEN", secret}},
                          {{"attribution_app_secret", secret}});
  // One error comes from the environment and one from the flag, so both routes are covered.
  ASSERT_EQ(bad.errors.size(), 2u);
  EXPECT_EQ(bad.ErrorText().find(secret), std::string::npos) << bad.ErrorText();

  auto good = LoadSettings(ShippedSettings(), {{"IDLE_SETTING_ATTRIBUTION_TOKEN_SAVE", "zz9zz9"}}, {});
  ASSERT_TRUE(good.Ok());
  EXPECT_EQ(good.settings->Text("attribution_token_save"), "zz9zz9");
  std::string described = good.settings->Describe();
  EXPECT_EQ(described.find("zz9zz9"), std::string::npos);
  // The key stays listed with a placeholder, and settings that are not hidden still show their
  // values.
  EXPECT_NE(described.find("attribution_token_save = <hidden>"), std::string::npos);
  EXPECT_NE(described.find("ads_mode = always-ready"), std::string::npos);
}

TEST(Settings, SetFlagsAreTakenOutOfTheArguments) {
  // Covers both spellings. In "--set=store_currency=EUR" the first equals sign ends the flag name
  // and the second parts key from value. The other arguments keep their order.
  auto parse = ParseSetFlags({"--headless", "--set", "ads_mode=failing", "--set=store_currency=EUR", "--seconds", "3"});
  EXPECT_TRUE(parse.errors.empty());
  ASSERT_EQ(parse.assignments.size(), 2u);
  EXPECT_EQ(parse.assignments[0].key, "ads_mode");
  EXPECT_EQ(parse.assignments[0].value, "failing");
  EXPECT_EQ(parse.assignments[1].value, "EUR");
  EXPECT_EQ(parse.remaining, (std::vector<std::string>{"--headless", "--seconds", "3"}));

  // A flag without an equals sign in its assignment and a flag with nothing after it each give one
  // error.
  EXPECT_EQ(ParseSetFlags({"--set", "ads_mode"}).errors.size(), 1u);
  EXPECT_EQ(ParseSetFlags({"--set"}).errors.size(), 1u);

  std::vector<std::string> args{"--headless", "--set", "store_purchase_mode=decline"};
  // The argument list is changed in place: the set flags are taken out, leaving the rest for the
  // program's own parser.
  auto load = LoadSettingsForApp(args, ShippedSettings());
  ASSERT_TRUE(load.Ok()) << load.ErrorText();
  EXPECT_EQ(load.settings->Text("store_purchase_mode"), "decline");
  EXPECT_EQ(args, std::vector<std::string>{"--headless"});
  std::vector<std::string> bad{"--set", "oops"};
  EXPECT_FALSE(LoadSettingsForApp(bad, ShippedSettings()).Ok());
}

}  // namespace
}  // namespace services
