/*
 * Tests the cloud database that keeps its nodes in a local SQLite file, along with the path check
 * for account ids and the command that prints a node. Requests take a lifetime token and a
 * callback, and the answer is delivered when the main thread queue is drained, so ReadNow and
 * SaveNow drain until it has come. Several tests close one database and open another on the same
 * file, since the file is locked while in use. The failure tests check both the answer to the
 * caller and what is left in the file.
 */
#include "services/LocalCloudDatabase.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "services/CloudPath.h"
#include "services/DumpNode.h"
#include "tests/services/QueueHelpers.h"
#include "tests/support/TempDir.h"

namespace services {
namespace {

using services_test::DrainUntil;

class LocalCloudDatabaseTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return dir_.path() / "cloud.sqlite"; }

  ReadResult ReadNow(CloudDatabase& db, const std::string& path) {
    // The optional tells an answer that has not come from one that reports a failure.
    std::optional<ReadResult> result;
    db.Read(path, engine::ForeverToken(), [&](const ReadResult& r) { result = r; });
    EXPECT_TRUE(DrainUntil(queue_, [&] { return result.has_value(); }));
    return result.value_or(ReadResult{});
  }

  WriteResult SaveNow(CloudDatabase& db, const std::string& node, std::vector<ChildWrite> children) {
    std::optional<WriteResult> result;
    db.WriteChildren(node, std::move(children), engine::ForeverToken(), [&](const WriteResult& r) { result = r; });
    EXPECT_TRUE(DrainUntil(queue_, [&] { return result.has_value(); }));
    return result.value_or(WriteResult{});
  }

  // Makes the file itself refuse inserts of one child, so a save fails half way through.
  void BreakInsertsOf(const std::string& suffix) {
    sqlite3* db = nullptr;
    // This is a plain second connection, so the nodes table must already exist and no
    // LocalCloudDatabase may still hold the file.
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    // The trigger is stored in the file and stays active when the database is opened again.
    // RAISE(ABORT) undoes just the failing statement, so the children written earlier in the same
    // save go away only if the save rolls back its own transaction.
    std::string sql = "CREATE TRIGGER fail_half_way BEFORE INSERT ON nodes WHEN NEW.path LIKE '%" + suffix +
                      "' BEGIN SELECT RAISE(ABORT, 'disk full'); END;";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }

  testing_support::TempDir dir_;
  engine::MainThreadQueue queue_;
};

// The stage number goes into User_Info, Relic and Tycoon, so a test can tell which save each of
// these came from. SaveOf(7) gives Stage 7, "1/7" and Food "7".
std::vector<ChildWrite> SaveOf(int stage) {
  std::string s = std::to_string(stage);
  return {{"User_Info", "{\"Stage\":" + s + ",\"Coin\":1.5,\"GetTime\":false}"},
          {"Character", "{\"Axe\":\"3/12\",\"Equipment\":\"Axe///////\"}"},
          {"Relic", "{\"0String\":\"1/" + s + "\"}"},
          {"Tycoon", "{\"Food\":\"" + s + "\",\"Upgrade_Count\":\"False/False/False/False/False/False\"}"},
          {"Archievement", "{}"},
          {"IAP", "{\"ads\":true,\"h_stage10\":3599.6}"},
          {"Equipment", "{\"0WeaponString\":\"1/1\"}"}};
}

TEST_F(LocalCloudDatabaseTest, SavedNodeReadsBackWithEveryChild) {
  LocalCloudDatabase db(queue_, File());
  ReadResult before = ReadNow(db, "Users/abc");
  // A node that was not written yet is an ordinary answer, not a fault.
  EXPECT_EQ(before.outcome, ReadOutcome::NoValue);

  ASSERT_TRUE(SaveNow(db, "Users/abc", SaveOf(7)).ok);
  ReadResult after = ReadNow(db, "Users/abc");
  ASSERT_EQ(after.outcome, ReadOutcome::Value) << after.error;
  // Archievement is an empty object and still counts as one of the seven.
  EXPECT_EQ(after.snapshot.ChildrenCount(), 7u);
  // Child takes a whole path with slashes or one step at a time, as the next line does.
  EXPECT_EQ(after.snapshot.Child("User_Info/Stage").AsWholeNumber(), 7);
  // The stored 3599.6 is rounded to the nearest whole number, not cut to 3599.
  EXPECT_EQ(after.snapshot.Child("IAP").Child("h_stage10").AsWholeNumber(), 3600);
  EXPECT_EQ(after.snapshot.Child("Character").Child("Equipment").AsText(), "Axe///////");

  // A deeper read finds the value inside the stored child.
  EXPECT_EQ(ReadNow(db, "Users/abc/Tycoon/Food").snapshot.AsText(), "7");
  EXPECT_EQ(ReadNow(db, "Users/abc/Tycoon/Nothing").outcome, ReadOutcome::NoValue);
}

TEST_F(LocalCloudDatabaseTest, SaveFailingHalfWayLeavesThePreviousNodeIntact) {
  {
    // The inner scope closes the database, which releases the file for BreakInsertsOf.
    LocalCloudDatabase db(queue_, File());
    ASSERT_TRUE(SaveNow(db, "Users/abc", SaveOf(7)).ok);
  }
  BreakInsertsOf("/Tycoon");  // User_Info, Character and Relic are written before it
  engine::LogCapture log;
  LocalCloudDatabase db(queue_, File());
  WriteResult failed = SaveNow(db, "Users/abc", SaveOf(8));
  EXPECT_FALSE(failed.ok);
  EXPECT_NE(failed.error.find("disk full"), std::string::npos) << failed.error;
  EXPECT_TRUE(log.Contains("Cloud save of Users/abc failed"));

  ReadResult node = ReadNow(db, "Users/abc");
  ASSERT_EQ(node.outcome, ReadOutcome::Value);
  EXPECT_EQ(node.snapshot.Child("User_Info/Stage").AsWholeNumber(), 7);
  // Relic stands before Tycoon in the save, so "1/8" here would mean that a half-finished save had
  // been kept.
  EXPECT_EQ(node.snapshot.Child("Relic/0String").AsText(), "1/7");
  EXPECT_EQ(node.snapshot.Child("Tycoon/Food").AsText(), "7");
}

TEST_F(LocalCloudDatabaseTest, InvalidJsonIsRefusedAndNothingChanges) {
  LocalCloudDatabase db(queue_, File());
  ASSERT_TRUE(SaveNow(db, "Users/abc", SaveOf(7)).ok);
  auto save = SaveOf(9);
  // Index 3 is Tycoon, which is why the error has to name that path. NaN is not valid JSON.
  save[3].rawJson = "{\"Timer\": NaN}";  // what a careless writer of non-finite numbers would produce
  WriteResult result = SaveNow(db, "Users/abc", save);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("Users/abc/Tycoon"), std::string::npos);
  // User_Info comes earlier in the list with stage 9, yet the old 7 is still there: one bad child
  // refuses the whole save.
  EXPECT_EQ(ReadNow(db, "Users/abc/User_Info/Stage").snapshot.AsWholeNumber(), 7);
}

TEST_F(LocalCloudDatabaseTest, WritesBelowAndAboveStoredValuesKeepTheTreeConsistent) {
  LocalCloudDatabase db(queue_, File());
  // The three writes are sent without waiting for each other, so the result also depends on their
  // being carried out in the order they were sent.
  std::optional<WriteResult> w1, w2, w3;
  db.Write("Users/abc/Tycoon", "{\"Food\":\"1\",\"Wood\":\"2\"}", engine::ForeverToken(), [&](auto& r) { w1 = r; });
  db.Write("Users/abc/Tycoon/Food", "\"5\"", engine::ForeverToken(), [&](auto& r) { w2 = r; });
  // Writing null deletes the value, so Wood disappears instead of being stored as null.
  db.Write("Users/abc/Tycoon/Wood", "null", engine::ForeverToken(), [&](auto& r) { w3 = r; });
  ASSERT_TRUE(DrainUntil(queue_, [&] { return w1 && w2 && w3; }));
  EXPECT_TRUE(w1->ok && w2->ok && w3->ok);
  EXPECT_EQ(ReadNow(db, "Users/abc/Tycoon").snapshot.ToJson(), "{\"Food\":\"5\"}");

  std::optional<WriteResult> w4;
  // A write to a parent replaces everything below it, so the Tycoon child stored before must be
  // gone although this write does not mention it.
  db.Write("Users/abc", "{\"IAP\":{\"ads\":false}}", engine::ForeverToken(), [&](auto& r) { w4 = r; });
  ASSERT_TRUE(DrainUntil(queue_, [&] { return w4.has_value(); }));
  EXPECT_EQ(ReadNow(db, "Users/abc").snapshot.ToJson(), "{\"IAP\":{\"ads\":false}}");
  EXPECT_EQ(ReadNow(db, "Users/abc/Tycoon").outcome, ReadOutcome::NoValue);
}

TEST_F(LocalCloudDatabaseTest, DamagedFileIsKeptAsideAndReported) {
  const std::string garbage = "this is not a database, but it may be someone's only copy";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // database opens the file.
  std::ofstream(File()) << garbage;
  engine::LogCapture log;
  LocalCloudDatabase db(queue_, File());
  ASSERT_FALSE(db.MovedAside().empty());
  // The old bytes must survive unchanged under the new name, and the log has to say where they
  // went.
  EXPECT_EQ(engine::ReadWholeFile(db.MovedAside()).value_or(""), garbage);
  EXPECT_TRUE(log.Contains("damaged"));
  EXPECT_TRUE(log.Contains(db.MovedAside().string()));
  // The new file works.
  EXPECT_TRUE(SaveNow(db, "Users/abc", SaveOf(1)).ok);
}

TEST_F(LocalCloudDatabaseTest, UnusableFileFaultsEveryRequestWithTheReason) {
  std::filesystem::create_directories(File());  // a folder where the file should be
  LocalCloudDatabase db(queue_, File());
  EXPECT_FALSE(db.OpenError().empty());
  ReadResult read = ReadNow(db, "Users/abc");
  EXPECT_EQ(read.outcome, ReadOutcome::Faulted);
  // The reason for the failed opening is kept and handed to later requests, so a caller gets an
  // answer instead of waiting for one.
  EXPECT_EQ(read.error, db.OpenError());
  std::optional<AvailabilityResult> check;
  db.CheckAvailability(engine::ForeverToken(), [&](const AvailabilityResult& r) { check = r; });
  ASSERT_TRUE(DrainUntil(queue_, [&] { return check.has_value(); }));
  EXPECT_FALSE(check->available);
}

TEST_F(LocalCloudDatabaseTest, AnswerNeverReachesADestroyedCaller) {
  LocalCloudDatabase db(queue_, File());
  // The shared pointer stands for the caller's lifetime. It is reset before the queue is drained,
  // so the answer finds its caller gone and is dropped.
  auto caller = std::make_shared<int>(0);
  bool reached = false;
  bool probe = false;
  db.Read("Users/abc", caller, [&](const ReadResult&) { reached = true; });
  caller.reset();
  // This second read has a living caller and is sent later. Once its answer is in, the first one
  // has had its turn, so "not reached" cannot merely mean "not yet".
  db.Read("Users/abc", engine::ForeverToken(), [&](const ReadResult&) { probe = true; });
  ASSERT_TRUE(DrainUntil(queue_, [&] { return probe; }));
  EXPECT_FALSE(reached);
}

TEST(AccountIdPath, RefusedIdsNeverBecomePathSegments) {
  const std::pair<const char*, std::string> refused[] = {
      {"empty", ""},           {"slash", "a/b"},          {"dot", "a.b"},           {"dots", ".."},
      {"hash", "a#b"},         {"dollar", "$a"},          {"open bracket", "a[0"},  {"close bracket", "a]"},
      {"newline", "a\nb"},     {"nul", std::string("a\0b", 3)}, {"delete", "a\x7f"}, {"tab", "a\tb"},
  };
  for (const auto& [what, id] : refused) {
    std::string error;
    EXPECT_FALSE(UserNodePath(id, &error).has_value()) << what;
    EXPECT_NE(error.find("account id"), std::string::npos) << what << ": " << error;
  }
  EXPECT_EQ(UserNodePath("a1b2-C3_d4").value_or(""), "Users/a1b2-C3_d4");
  // An account called "null" is ordinary text here, not a missing id.
  EXPECT_EQ(UserNodePath("null").value_or(""), "Users/null");
}

TEST_F(LocalCloudDatabaseTest, BadPathIsFaultedNotRead) {
  LocalCloudDatabase db(queue_, File());
  // Empty segments count as bad too, whether from a double slash, a trailing slash or an empty
  // path. They are faulted, so a caller can tell them from a node without a value.
  for (const char* path : {"Users/a.b", "Users//x", "Users/a/", "", "Users/[0]"}) {
    ReadResult r = ReadNow(db, path);
    EXPECT_EQ(r.outcome, ReadOutcome::Faulted) << path;
    EXPECT_FALSE(r.error.empty()) << path;
  }
}

TEST_F(LocalCloudDatabaseTest, DumpNodePrintsTheStoredNodeAsJson) {
  {
    LocalCloudDatabase db(queue_, File());
    ASSERT_TRUE(SaveNow(db, "Users/abc", SaveOf(3)).ok);
  }
  std::ostringstream out, err;
  // The exit code is 0 when the node was printed, 1 when it has no value and 2 when the file is
  // damaged.
  ASSERT_EQ(DumpNodeFromFile(File(), "Users/abc", out, err), 0) << err.str();
  auto printed = nlohmann::json::parse(out.str());
  EXPECT_EQ(printed["User_Info"]["Stage"], 3);
  EXPECT_EQ(printed["IAP"]["ads"], true);

  std::ostringstream out2, err2;
  EXPECT_EQ(DumpNodeFromFile(File(), "Users/nobody", out2, err2), 1);
  EXPECT_NE(err2.str().find("no value"), std::string::npos);

  std::ofstream(File(), std::ios::trunc) << "garbage";
  std::ostringstream out3, err3;
  EXPECT_EQ(DumpNodeFromFile(File(), "Users/abc", out3, err3), 2);
  EXPECT_NE(err3.str().find("damaged"), std::string::npos);
  // Opening a LocalCloudDatabase on such a file would have moved it aside; printing a node leaves
  // it where it is.
  EXPECT_EQ(engine::ReadWholeFile(File()).value_or(""), "garbage");  // the command changes nothing
}

}  // namespace
}  // namespace services

namespace services {
namespace {

TEST(LocalCloudDatabaseInline, WorksOnTheCallersThreadButStillAnswersThroughTheQueue) {
  testing_support::TempDir dir;
  engine::MainThreadQueue queue;
  // Inline does the work during the call itself, so no other thread is involved and the test needs
  // no waiting loop.
  LocalCloudDatabase db(queue, dir.path() / "cloud.sqlite", true, LocalCloudDatabase::Threading::Inline);
  bool saved = false;
  db.WriteChildren("Users/member0001", {{"User_Info", "{\"Stage\":4}"}}, engine::ForeverToken(),
                   [&](const WriteResult& r) { saved = r.ok; });
  std::optional<ReadResult> read;
  // The read is sent before the write has been answered and still finds stage 4, because requests
  // are worked off in order.
  db.Read("Users/member0001/User_Info/Stage", engine::ForeverToken(), [&](const ReadResult& r) { read = r; });
  EXPECT_FALSE(saved) << "answers wait for the next frame";
  EXPECT_FALSE(read.has_value());
  // One drain is enough to deliver both answers, as the work behind them is already done.
  queue.Drain();
  EXPECT_TRUE(saved);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->snapshot.AsWholeNumber().value_or(0), 4);
}

}  // namespace
}  // namespace services

namespace services {
namespace {

TEST(LocalCloudDatabaseLock, ASecondRunningGameCannotOpenTheSameSaveFile) {
  testing_support::TempDir dir;
  engine::MainThreadQueue queue;
  const auto file = dir.path() / "cloud.sqlite";
  {
    LocalCloudDatabase first(queue, file);
    EXPECT_TRUE(first.OpenError().empty());
    // The lock holds between two objects in one process as well, which lets a single test play
    // both games.
    LocalCloudDatabase second(queue, file);
    EXPECT_NE(second.OpenError().find("in use"), std::string::npos) << second.OpenError();
    std::optional<ReadResult> read;
    // The refused database still answers, with a fault, so its caller is not left waiting.
    second.Read("Users/abc", engine::ForeverToken(), [&](const ReadResult& r) { read = r; });
    ASSERT_TRUE(services_test::DrainUntil(queue, [&] { return read.has_value(); }));
    EXPECT_EQ(read->outcome, ReadOutcome::Faulted);
  }
  // The first database was destroyed at the end of the scope, and the same file opens again
  // without any cleaning up.
  LocalCloudDatabase afterwards(queue, file);
  EXPECT_TRUE(afterwards.OpenError().empty()) << "the lock goes with the game that held it";
}

}  // namespace
}  // namespace services
