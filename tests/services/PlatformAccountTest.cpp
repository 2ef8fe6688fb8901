/*
 * Exercises an account service that keeps its member, login type and push settings in a JSON file.
 * Logins, status checks and deletions answer through a main-thread queue, so the tests start a
 * request and drain the queue until the callback has filled an optional. Several tests build a
 * second account object over the same directory, which stands for a new program start and shows
 * what was really stored. The login screen and the address opener are test doubles that answer by
 * themselves or record what they were given.
 */
#include "services/LocalPlatformAccount.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "tests/services/QueueHelpers.h"
#include "tests/support/TempDir.h"

namespace services {
namespace {

using services_test::DrainUntil;

// Each test gets a fresh directory, queue, screen and opener. Accounts are built inside the tests,
// so that a test can choose the options and create several over one state file.
class PlatformAccountTest : public ::testing::Test {
 protected:
  // The defaults describe a service that is up and a login that succeeds. The state file path
  // stays the same for each call within a test, which is what lets a later account find the
  // earlier one's data.
  LocalAccountOptions Options(std::string appStatus = "ok", std::string loginResult = "success") {
    LocalAccountOptions options;
    options.stateFile = dir_.path() / "account.json";
    options.appStatus = std::move(appStatus);
    options.loginResult = std::move(loginResult);
    options.termsUrl = "https://example.com/terms";
    options.privacyUrl = "https://example.com/privacy";
    options.refundUrl = "https://example.com/refund";
    options.customerServiceUrl = "mailto:help@example.com";
    return options;
  }

  // Turns the queued login into a direct call. It uses EXPECT because ASSERT can't be used in a
  // function that returns a value, and on a timeout it returns a default response instead of
  // reading an empty optional.
  LoginResponse LoginNow(PlatformAccount& account, LoginType type) {
    std::optional<LoginResponse> response;
    account.Login(type, engine::ForeverToken(), [&](const LoginResponse& r) { response = r; });
    EXPECT_TRUE(DrainUntil(queue_, [&] { return response.has_value(); }));
    return response.value_or(LoginResponse{});
  }

  testing_support::TempDir dir_;
  // The queue must be declared before the screen, because members are built in this order and the
  // screen is constructed from the queue.
  engine::MainThreadQueue queue_;
  AutoLoginScreenPresenter screen_{queue_};
  RecordingUrlOpener opener_;
};

TEST_F(PlatformAccountTest, FirstLoginThroughTheScreenThenTheSameMemberOnEveryStart) {
  std::string firstId;
  {
    LocalPlatformAccount account(queue_, Options(), screen_, opener_);
    EXPECT_EQ(account.LastLoginType(), LoginType::None);
    std::optional<LoginResponse> response;
    // The screen double answers without a user. Google is the one login type on offer, and it is
    // the type the next start is expected to remember.
    account.ShowLoginScreen({true, {LoginType::Google}}, engine::ForeverToken(),
                            [&](const LoginResponse& r) { response = r; });
    ASSERT_TRUE(DrainUntil(queue_, [&] { return response.has_value(); }));
    EXPECT_EQ(response->result, AccountResult::Success);
    EXPECT_FALSE(response->memberId.empty());
    EXPECT_EQ(screen_.ShownCount(), 1);
    EXPECT_TRUE(screen_.LastInfo().showLogo);
    firstId = response->memberId;
  }
  // The first account has been destroyed by now, so the login type found here can only come from
  // the state file.
  LocalPlatformAccount again(queue_, Options(), screen_, opener_);
  EXPECT_EQ(again.LastLoginType(), LoginType::Google);
  EXPECT_EQ(again.MemberId(), "");  // not logged in until the login runs
  EXPECT_EQ(LoginNow(again, again.LastLoginType()).memberId, firstId);
  EXPECT_EQ(again.MemberId(), firstId);
}

TEST_F(PlatformAccountTest, AppStatusAndForcedResultsReachTheCaller) {
  struct Case {
    const char* appStatus;
    const char* loginResult;
    AccountResult expected;
  };
  // The first two rows let the app status stop a login whose own result would be success. The
  // others keep the status at ok and force the login result itself.
  const Case cases[] = {{"maintenance", "success", AccountResult::Maintenance},
                        {"update-needed", "success", AccountResult::UpdateNeeded},
                        {"ok", "cancelled", AccountResult::Cancelled},
                        {"ok", "failed", AccountResult::Failed},
                        {"ok", "app-close", AccountResult::AppClose},
                        {"ok", "exit", AccountResult::Exit}};
  for (const auto& c : cases) {
    LocalPlatformAccount account(queue_, Options(c.appStatus, c.loginResult), screen_, opener_);
    LoginResponse response = LoginNow(account, LoginType::Google);
    EXPECT_EQ(response.result, c.expected) << c.appStatus << "/" << c.loginResult;
    EXPECT_TRUE(response.memberId.empty());
    EXPECT_EQ(nlohmann::json::parse(response.appStatusJson)["status"], c.appStatus);
    // An error text is required only when the login itself went wrong. For maintenance and a
    // needed update, the status JSON carries the reason.
    if (c.expected != AccountResult::Maintenance && c.expected != AccountResult::UpdateNeeded) {
      EXPECT_FALSE(response.error.empty());
    }
  }
  LocalPlatformAccount maintenance(queue_, Options("maintenance"), screen_, opener_);
  std::optional<AppCheckResponse> check;
  maintenance.CheckAppStatus(engine::ForeverToken(), [&](const AppCheckResponse& r) { check = r; });
  ASSERT_TRUE(DrainUntil(queue_, [&] { return check.has_value(); }));
  EXPECT_EQ(check->result, AccountResult::Maintenance);
  // The popup takes the JSON from the check, so the check has to be answered first.
  maintenance.ShowAppStatusPopup(check->appStatusJson);
  EXPECT_EQ(maintenance.AppStatusPopupCount(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "account.json"));  // no login, nothing stored
}

TEST_F(PlatformAccountTest, LogoutKeepsTheMemberWhileDeletionStartsANewOne) {
  LocalPlatformAccount account(queue_, Options(), screen_, opener_);
  std::string id = LoginNow(account, LoginType::Google).memberId;
  account.Logout();
  EXPECT_EQ(account.MemberId(), "");
  // Logout clears the remembered login type as well as the current member id, but the stored
  // member survives, so the next Google login returns the same id.
  EXPECT_EQ(account.LastLoginType(), LoginType::None);
  EXPECT_EQ(LoginNow(account, LoginType::Google).memberId, id);

  std::optional<DeleteResponse> deleted;
  account.DeleteMember(engine::ForeverToken(), [&](const DeleteResponse& r) { deleted = r; });
  ASSERT_TRUE(DrainUntil(queue_, [&] { return deleted.has_value(); }));
  EXPECT_TRUE(deleted->ok);
  std::string next = LoginNow(account, LoginType::Google).memberId;
  EXPECT_FALSE(next.empty());
  // Deletion drops the stored member, so the same login type now leads to a new id.
  EXPECT_NE(next, id);

  // With nobody logged in there is no member to delete. The request must still be answered, with
  // ok false and an error text.
  account.Logout();
  std::optional<DeleteResponse> refused;
  account.DeleteMember(engine::ForeverToken(), [&](const DeleteResponse& r) { refused = r; });
  ASSERT_TRUE(DrainUntil(queue_, [&] { return refused.has_value(); }));
  EXPECT_FALSE(refused->ok);
  EXPECT_FALSE(refused->error.empty());
}

TEST_F(PlatformAccountTest, PagesOpenTheConfiguredAddresses) {
  LocalPlatformAccount account(queue_, Options(), screen_, opener_);
  EXPECT_TRUE(account.ShowPage(AccountPage::Terms));
  EXPECT_TRUE(account.ShowPage(AccountPage::Privacy));
  EXPECT_TRUE(account.ShowPage(AccountPage::Refund));
  EXPECT_TRUE(account.ShowCustomerService());
  EXPECT_EQ(opener_.Opened(), (std::vector<std::string>{"https://example.com/terms", "https://example.com/privacy",
                                                        "https://example.com/refund", "mailto:help@example.com"}));
}

TEST_F(PlatformAccountTest, PushSettingsPersistAndLocalPushesNeedThemOn) {
  {
    LocalPlatformAccount account(queue_, Options(), screen_, opener_);
    // Push is off until it is enabled, and an unsent push is reported by an empty id.
    EXPECT_EQ(account.SendLocalPush(std::chrono::system_clock::now(), "Offline", "Come back"), "");
    account.SetPushStatus({true, true, true});
    // Switching push off and on again must change only that one setting. The night flag set above
    // has to survive, as the reloaded account confirms below.
    account.SetPushEnabled(false);
    account.SetPushEnabled(true);
    std::string id = account.SendLocalPush(std::chrono::system_clock::now(), "Offline", "Come back");
    EXPECT_FALSE(id.empty());
    EXPECT_TRUE(account.CancelLocalPush(id));
    // An id can be cancelled once, and the second attempt finds nothing.
    EXPECT_FALSE(account.CancelLocalPush(id));
  }
  LocalPlatformAccount again(queue_, Options(), screen_, opener_);
  EXPECT_TRUE(again.GetPushStatus().enable);
  EXPECT_TRUE(again.GetPushStatus().night);
}

// The copies kept beside account.json, by content.
std::vector<std::string> KeptCopies(const std::filesystem::path& dir) {
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // Comparing rfind from position 0 with 0 is a prefix test, so the suffix after the dash may be
    // anything.
    if (entry.path().filename().string().rfind("account.json.damaged-", 0) == 0) {
      kept.push_back(engine::ReadWholeFile(entry.path()).value_or(""));
    }
  }
  // Directory order is unspecified, so the contents are sorted to make the comparison stable.
  std::sort(kept.begin(), kept.end());
  return kept;
}

TEST_F(PlatformAccountTest, DamagedAccountFileIsKeptAsideAndASecondDamageKeepsTheFirstCopy) {
  std::ofstream(dir_.path() / "account.json") << "{ not json";
  // The capture must exist before the account does, because the damage is reported while the
  // account is being constructed.
  engine::LogCapture log;
  {
    LocalPlatformAccount account(queue_, Options(), screen_, opener_);
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_EQ(LoginNow(account, LoginType::Google).result, AccountResult::Success);
  }
  // Opening the stream truncates the file, so this replaces whatever the first account left there
  // with a second kind of damage.
  std::ofstream(dir_.path() / "account.json") << "[ also broken";
  LocalPlatformAccount again(queue_, Options(), screen_, opener_);
  // Both copies must be there, so the second must not reuse the first one's name. The order
  // follows from sorting, since '[' comes before '{' in ASCII.
  EXPECT_EQ(KeptCopies(dir_.path()), (std::vector<std::string>{"[ also broken", "{ not json"}));
}

}  // namespace
}  // namespace services
