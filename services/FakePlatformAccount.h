/*
 * A test queues answers with the Script methods, passes the object to code that expects a
 * PlatformAccount, then reads back the recorded calls. Each kind of answer has its own queue, so a
 * login script does not affect app checks or deletions. Member id, last login type and push
 * settings are live state shared by the calls, so the getters reflect earlier logins, logouts and
 * setters.
 */
#pragma once
// A scriptable platform account for tests: logins, login screens, app checks
// and deletions answer from scripts (success with a member id by default), and
// every other call is recorded.
#include <deque>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "services/PlatformAccount.h"

namespace services {

class FakePlatformAccount final : public PlatformAccount {
 public:
  explicit FakePlatformAccount(engine::MainThreadQueue& queue) : queue_(queue) {}

  void Initialize() override { ++initializeCount_; }
  LoginType LastLoginType() const override { return lastLoginType_; }
  void Login(LoginType type, engine::LifeToken token, LoginCallback done) override;
  void ShowLoginScreen(const LoginScreenInfo& info, engine::LifeToken token, LoginCallback done) override;
  void CheckAppStatus(engine::LifeToken token, AppCheckCallback done) override;
  void ShowAppStatusPopup(const std::string& appStatusJson) override { popups_.push_back(appStatusJson); }

  void SetPushStatus(const PushStatus& status) override { push_ = status; }
  // Changes one flag and keeps the others from the last SetPushStatus.
  void SetPushEnabled(bool enable) override { push_.enable = enable; }
  PushStatus GetPushStatus() const override { return push_; }
  std::string SendLocalPush(std::chrono::system_clock::time_point when, const std::string& title,
                            const std::string& body) override;
  bool CancelLocalPush(const std::string& pushId) override;

  // The argument is ignored; the count rises either way.
  void ShowNotices(bool) override { ++noticeCount_; }
  bool ShowPage(AccountPage page) override;
  bool ShowCustomerService() override;

  std::string MemberId() const override { return memberId_; }
  void Logout() override;
  void DeleteMember(engine::LifeToken token, DeleteCallback done) override;

  // Scripts, used in order; with none left a login succeeds as `defaultMemberId`.
  void SetLastLoginType(LoginType type) { lastLoginType_ = type; }
  // Login and ShowLoginScreen draw from this one queue, so two scripts serve a Login and then a
  // login screen in that order.
  void ScriptLogin(LoginResponse response) { logins_.push_back(std::move(response)); }
  void ScriptAppCheck(AppCheckResponse response) { appChecks_.push_back(std::move(response)); }
  void ScriptDelete(DeleteResponse response) { deletes_.push_back(std::move(response)); }
  // Read at each unscripted login, so a change affects later logins only.
  std::string defaultMemberId = "member0001";

  // What the game asked for.
  const std::vector<LoginType>& LoginCalls() const { return loginCalls_; }
  const std::vector<LoginScreenInfo>& LoginScreens() const { return loginScreens_; }
  const std::vector<std::string>& Popups() const { return popups_; }
  // Customer service is recorded here too, as "customer-service", in call order with the other
  // pages.
  const std::vector<std::string>& PagesShown() const { return pages_; }
  // Holds titles only; the time and body are dropped, and cancelled pushes stay listed.
  const std::vector<std::string>& Pushes() const { return pushes_; }
  const std::vector<std::string>& CancelledPushes() const { return cancelledPushes_; }
  int InitializeCount() const { return initializeCount_; }
  int NoticeCount() const { return noticeCount_; }
  int AppCheckCount() const { return appCheckCount_; }
  int LogoutCount() const { return logoutCount_; }

 private:
  // Uses up one login script, or builds the default success, and updates the member state only
  // when the result is Success.
  LoginResponse NextLogin(LoginType type);

  // Held by reference, so the queue must outlive this object.
  engine::MainThreadQueue& queue_;
  LoginType lastLoginType_ = LoginType::None;
  // Empty until a login succeeds, and again after Logout or a successful deletion.
  std::string memberId_;
  PushStatus push_;
  std::deque<LoginResponse> logins_;
  std::deque<AppCheckResponse> appChecks_;
  std::deque<DeleteResponse> deletes_;
  std::vector<LoginType> loginCalls_;
  std::vector<LoginScreenInfo> loginScreens_;
  std::vector<std::string> popups_;
  std::vector<std::string> pages_;
  std::vector<std::string> pushes_;
  std::vector<std::string> cancelledPushes_;
  int initializeCount_ = 0;
  int noticeCount_ = 0;
  int appCheckCount_ = 0;
  int logoutCount_ = 0;
};

}  // namespace services
