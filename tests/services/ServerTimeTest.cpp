/*
 * Tests reading the current time from the Date header of an HTTP answer. The date parser is
 * checked on its own first, then a blocking fetch against a small local server, and last the
 * service that answers through the main-thread queue. Failures are told apart by status: no
 * header, an unreadable date or no connection. Callbacks whose caller has been destroyed must not
 * run.
 */
#include "services/ServerTime.h"

#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "tests/services/QueueHelpers.h"
#include "tests/support/LocalHttpServer.h"

namespace services {
namespace {

using namespace std::chrono;

// Reduces a time point to whole seconds since 1970, so results can be compared with plain numbers.
int64_t EpochSeconds(system_clock::time_point t) { return duration_cast<seconds>(t.time_since_epoch()).count(); }

TEST(HttpDate, ParsesRfc1123WithoutLocale) {
  // The 2028 row needs the leap day to be accepted, and the last row has spaces at both ends that
  // must be ignored.
  const std::pair<const char*, int64_t> good[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
      {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
      {"Tue, 29 Feb 2028 23:59:59 GMT", 1835481599},
      {"  Wed, 31 Dec 2025 12:00:00 GMT ", 1767182400},
  };
  for (const auto& [text, expected] : good) {
    auto parsed = ParseHttpDate(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(EpochSeconds(*parsed), expected) << text;
  }
  // The parser is strict: a one-digit day, the two older HTTP date forms, a zone other than GMT,
  // 30 February, hour 24 and unknown day or month names are all refused.
  for (const char* bad : {"", "Sun, 6 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
                          "Sun Nov  6 08:49:37 1994", "Sun, 06 Nov 1994 08:49:37 UTC", "Sun, 30 Feb 2025 08:49:37 GMT",
                          "Sun, 06 Foo 1994 08:49:37 GMT", "Sun, 06 Nov 1994 24:00:00 GMT", "Xyz, 06 Nov 1994 08:49:37 GMT"}) {
    EXPECT_FALSE(ParseHttpDate(bad).has_value()) << bad;
  }
}

using LocalServer = testing_support::LocalHttpServer;

TEST(HttpServerTime, ReadsTheDateHeaderWhateverItsCase) {
  // HTTP header names don't depend on case, so each spelling must lead to the same time.
  for (const char* name : {"Date", "date", "DATE", "dAtE"}) {
    LocalServer server(name, "Sun, 06 Nov 1994 08:49:37 GMT");
    ServerTimeResult result = HttpServerTime::FetchNow(server.Url(), 5);
    ASSERT_TRUE(result.Ok()) << name << ": " << result.error;
    EXPECT_EQ(EpochSeconds(result.time), 784111777) << name;
  }
}

TEST(HttpServerTime, MissingOrBrokenHeaderAndNetworkErrorsAreTold) {
  {
    LocalServer server("X-Other", "1");
    EXPECT_EQ(HttpServerTime::FetchNow(server.Url(), 5).status, ServerTimeResult::Status::NoDateHeader);
  }
  {
    LocalServer server("Date", "yesterday");
    EXPECT_EQ(HttpServerTime::FetchNow(server.Url(), 5).status, ServerTimeResult::Status::BadDate);
  }
  std::string closedUrl;
  {
    LocalServer server("X-Other", "1");
    // The address is kept after the server goes out of scope, so the fetch below meets a port
    // where that server no longer listens.
    closedUrl = server.Url();
  }
  auto down = HttpServerTime::FetchNow(closedUrl, 2);
  EXPECT_EQ(down.status, ServerTimeResult::Status::NetworkError);
  EXPECT_NE(down.error.find("network error"), std::string::npos) << down.error;
}

TEST(HttpServerTime, AnswersOnTheMainThreadQueueOnlyToLivingCallers) {
  LocalServer server("date", "Thu, 01 Jan 1970 00:01:00 GMT");
  engine::MainThreadQueue queue;
  HttpServerTime service(queue, server.Url(), 5);
  auto caller = std::make_shared<int>(0);
  std::optional<ServerTimeResult> living;
  bool goneReached = false;
  // Remembered here so that the callback can compare its own thread with the one that drains the
  // queue.
  const auto mainThread = std::this_thread::get_id();
  bool onMainThread = false;
  service.Fetch(engine::ForeverToken(), [&](const ServerTimeResult& r) {
    living = r;
    onMainThread = std::this_thread::get_id() == mainThread;
  });
  service.Fetch(caller, [&](const ServerTimeResult&) { goneReached = true; });
  // The caller is released before the first drain, so its answer must be dropped even if the fetch
  // has already finished.
  caller.reset();
  ASSERT_TRUE(services_test::DrainUntil(queue, [&] { return living.has_value(); }));
  EXPECT_EQ(EpochSeconds(living->time), 60);
  EXPECT_TRUE(onMainThread);
  // The condition is never true, so this keeps draining for 0.3 seconds and gives a late answer to
  // the dead caller time to show up.
  services_test::DrainUntil(queue, [] { return false; }, 0.3);
  EXPECT_FALSE(goneReached);
}

}  // namespace
}  // namespace services
