#include <cmath>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "services/Analytics.h"
#include "services/Attribution.h"
#include "tests/support/TempDir.h"

namespace services {
namespace {

std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  // A blank line would throw as well, while a missing file just gives an empty list.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));  // throws if invalid
  return lines;
}

TEST(LocalAnalytics, EventsAreAppendedAsJsonLinesAndKeptInMemory) {
  testing_support::TempDir dir;
  auto file = dir.path() / "analytics.jsonl";
  {
    LocalAnalytics analytics(file);
    analytics.LogEvent("login");
    analytics.LogEvent(Analytics::kEventSignUp, {{std::string(Analytics::kEventSignUp), std::string("m1")}});
    analytics.LogEvent("level_up", {{"character", std::string("m1")}, {"level", int64_t{5}}});
    // JSON has no NaN, so the value is expected to be stored as null and the line to stay
    // readable.
    analytics.LogEvent("odd", {{"value", std::numeric_limits<double>::quiet_NaN()}});
    // An event without a name is dropped, so five calls leave four events.
    analytics.LogEvent("");
    ASSERT_EQ(analytics.Events().size(), 4u);
    EXPECT_EQ(analytics.Events()[2].parameters[1].name, "level");
  }
  LocalAnalytics reopened(file);  // appends, never truncates
  reopened.LogEvent("login");
  auto lines = Lines(file);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1]["parameters"]["sign_up"], "m1");
  EXPECT_EQ(lines[2]["parameters"]["level"], 5);
  EXPECT_TRUE(lines[3]["parameters"]["value"].is_null());
}

TEST(LocalAttribution, RecordsEventsRevenueAndAdRevenueWithoutLeakingTokens) {
  testing_support::TempDir dir;
  auto file = dir.path() / "attribution.jsonl";
  engine::LogCapture log;
  LocalAttribution attribution(file);
  attribution.TrackEvent("evsav1");  // before the start: dropped
  // A refused start leaves the object usable, and the next Start succeeds.
  EXPECT_FALSE(attribution.Start({"short", AttributionEnvironment::Production, std::nullopt}));
  ASSERT_TRUE(attribution.Start({"appsecrettok", AttributionEnvironment::Sandbox, ParseAppSecret("1,2,3,4,5")}));
  attribution.TrackEvent("evsav1");
  attribution.TrackEvent("BAD TOKEN");
  attribution.TrackRevenue("evpur1", 13.99, "USD");
  attribution.TrackAdRevenue({"local_rewarded_ads", 0.015, "USD", "LocalAdapter"});

  // The event sent before the start and the one with the malformed token are missing here.
  ASSERT_EQ(attribution.Records().size(), 3u);
  EXPECT_EQ(attribution.Records()[0].eventToken, "evsav1");
  EXPECT_DOUBLE_EQ(attribution.Records()[1].amount, 13.99);
  EXPECT_EQ(attribution.Records()[2].network, "LocalAdapter");
  EXPECT_EQ(attribution.Environment(), AttributionEnvironment::Sandbox);

  for (const auto& entry : log.Entries()) {
    for (const char* secret : {"evsav1", "evpur1", "appsecrettok", "BAD TOKEN", "short"}) {
      EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    }
  }
  auto text = engine::ReadWholeFile(file).value_or("");
  for (const char* secret : {"appsecrettok", "evsav1", "evpur1"}) EXPECT_EQ(text.find(secret), std::string::npos);
  auto lines = Lines(file);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["environment"], "sandbox");
  EXPECT_EQ(lines[2]["currency"], "USD");
  EXPECT_EQ(lines[1]["event"], TokenFingerprint("evsav1")) << "events stay apart by a fingerprint";
  EXPECT_NE(TokenFingerprint("evsav1"), TokenFingerprint("evpur1"));
  EXPECT_EQ(lines[3]["kind"], "ad_revenue");
}

TEST(AppSecret, ParsesFiveUnsigned32BitNumbers) {
  auto secret = ParseAppSecret("7,1,2,3,4294967295");
  ASSERT_TRUE(secret.has_value());
  EXPECT_EQ(secret->id, 7u);
  // The first number is the id and the other four fill info, so index 3 holds the fifth, the
  // largest value 32 bits can take.
  EXPECT_EQ(secret->info[3], 4294967295u);
  // 4294967296 is one past the limit and must not wrap to 0, nor may -1 wrap to a large number.
  for (const char* bad : {"", "1,2,3,4", "1,2,3,4,5,6", "1,2,3,4,4294967296", "1,2,x,4,5", "-1,2,3,4,5"}) {
    EXPECT_FALSE(ParseAppSecret(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace services
