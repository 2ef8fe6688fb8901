/*
 * Checks how one JSON value is read as a whole number, flag, text or real number, and how a fake
 * cloud database answers reads and writes. The conversion tests wrap parsed JSON in a snapshot and
 * compare an accessor with expected values, where an empty optional means that no conversion
 * exists. The last test scripts outcomes first, then drains the queue until the callbacks have
 * stored their results.
 */
#include "services/DataSnapshot.h"

#include <gtest/gtest.h>

#include "services/FakeCloudDatabase.h"
#include "tests/services/QueueHelpers.h"

namespace services {
namespace {

DataSnapshot Of(const char* json) { return DataSnapshot("v", nlohmann::ordered_json::parse(json)); }

TEST(DataSnapshot, WholeNumbersRoundRealsAndParseTexts) {
  // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. Numeric text is rounded
  // too, as "7.6" gives 8, and 1e300 has no value because it does not fit in int64_t.
  const std::pair<const char*, std::optional<int64_t>> cases[] = {
      {"12", 12},      {"3599.6", 3600}, {"-2.6", -3},   {"2.5", 2},      {"3.5", 4},
      {"\"42\"", 42},  {"\"7.6\"", 8},   {"true", 1},    {"\"abc\"", {}}, {"null", {}},
      {"1e300", {}},   {"[1]", {}},
  };
  for (const auto& [json, expected] : cases) EXPECT_EQ(Of(json).AsWholeNumber(), expected) << json;
}

TEST(DataSnapshot, FlagsAcceptBooleansAndTheirTexts) {
  // Spaces around the text are ignored, so " true " counts, but "yes" gives no value instead of
  // false.
  const std::pair<const char*, std::optional<bool>> cases[] = {
      {"true", true},       {"false", false},     {"\"True\"", true}, {"\"False\"", false},
      {"\" true \"", true}, {"\"yes\"", {}},      {"1", true},        {"0", false},
      {"null", {}},
  };
  for (const auto& [json, expected] : cases) EXPECT_EQ(Of(json).AsFlag(), expected) << json;
}

TEST(DataSnapshot, TextFormsAndRealNumbers) {
  EXPECT_EQ(Of("\"3/12\"").AsText(), "3/12");
  EXPECT_EQ(Of("1.5").AsText(), "1.5");
  EXPECT_EQ(Of("12").AsText(), "12");
  EXPECT_EQ(Of("false").AsText(), "False");
  EXPECT_EQ(Of("null").AsText(), "");
  EXPECT_EQ(Of("{\"a\":1}").AsText(), "{\"a\":1}");
  EXPECT_EQ(Of("\"0.25\"").AsRealNumber(), 0.25);
  EXPECT_EQ(Of("7").AsRealNumber(), 7.0);
  EXPECT_FALSE(Of("\"0,25\"").AsRealNumber().has_value());
}

TEST(DataSnapshot, ChildLookupCoversMembersArraysAndAbsence) {
  auto node = Of("{\"User_Info\":{\"Stage\":4,\"HuntingPassCount\":[true,false]},\"Empty\":{}}");
  EXPECT_TRUE(node.HasChild("User_Info"));
  EXPECT_FALSE(node.HasChild("ADSTycoonFee"));
  EXPECT_FALSE(node.Child("ADSTycoonFee").Exists());
  EXPECT_EQ(node.Child("User_Info").Child("Stage").AsWholeNumber(), 4);
  // A path with a slash walks two levels in one call, and array items are reached by their index
  // written as text.
  auto passes = node.Child("User_Info/HuntingPassCount");
  ASSERT_EQ(passes.ChildrenCount(), 2u);
  EXPECT_EQ(passes.Child("1").AsFlag(), false);
  EXPECT_EQ(passes.Children()[0].Key(), "0");
  EXPECT_FALSE(node.Child("Empty").HasChildren());
  EXPECT_EQ(node.Child("User_Info/Stage").Key(), "Stage");
}

TEST(FakeCloudDatabase, ScriptsEveryReadOutcomeThenFallsBackToItsTree) {
  engine::MainThreadQueue queue;
  FakeCloudDatabase db(queue);
  db.Put("Users/abc/User_Info", {{"Stage", 3}});
  db.ScriptRead(ReadOutcome::Cancelled, "cancelled by test");
  db.ScriptRead(ReadOutcome::Faulted, "network down");
  db.ScriptRead(ReadOutcome::NoValue);
  db.ScriptRead(ReadOutcome::Value, "", {{"given", true}});
  std::vector<ReadResult> results;
  // Four outcomes are scripted for five reads, so the fifth finds the script used up and reads the
  // stored tree, where Stage is 3.
  for (int i = 0; i < 5; ++i) db.Read("Users/abc", engine::ForeverToken(), [&](auto& r) { results.push_back(r); });
  ASSERT_TRUE(services_test::DrainUntil(queue, [&] { return results.size() == 5; }));
  EXPECT_EQ(results[0].outcome, ReadOutcome::Cancelled);
  EXPECT_EQ(results[1].error, "network down");
  EXPECT_EQ(results[2].outcome, ReadOutcome::NoValue);
  EXPECT_EQ(results[3].snapshot.Child("given").AsFlag(), true);
  EXPECT_EQ(results[4].snapshot.Child("User_Info/Stage").AsWholeNumber(), 3);

  db.ScriptWriteFailure("quota");
  std::optional<WriteResult> failed;
  db.WriteChildren("Users/abc", {{"User_Info", "{\"Stage\":9}"}}, engine::ForeverToken(), [&](auto& r) { failed = r; });
  ASSERT_TRUE(services_test::DrainUntil(queue, [&] { return failed.has_value(); }));
  EXPECT_FALSE(failed->ok);
  // The failed write leaves Stage at 3 instead of 9, yet it is still recorded, with ok set to
  // false.
  EXPECT_EQ(db.Stored("Users/abc/User_Info/Stage").value(), 3);
  ASSERT_EQ(db.Writes().size(), 1u);
  EXPECT_FALSE(db.Writes()[0].ok);
}

}  // namespace
}  // namespace services
