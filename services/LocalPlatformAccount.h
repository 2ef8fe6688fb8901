#pragma once
// The platform account on this machine. The installation's member id and the
// last login type are kept in account.json in the user's data folder, so the
// same player comes back on every start; the login screen is the in-game
// presenter; pages open with the desktop's opener. Settings can make logins
// and app-status checks answer maintenance, update needed, and so on.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "services/PlatformAccount.h"
#include "services/UrlOpener.h"

namespace services {

struct LocalAccountOptions {
  std::filesystem::path stateFile;  // account.json
  std::string appStatus = "ok";     // "ok", "maintenance", "update-needed"
  std::string loginResult = "success";  // forces another login result for trying the game's handling
  std::string termsUrl, privacyUrl, refundUrl, customerServiceUrl;
};

class LocalPlatformAccount final : public PlatformAccount {
 public:
  struct ScheduledPush {
    std::string id;
    std::chrono::system_clock::time_point when;
    std::string title;
    std::string body;
  };

  LocalPlatformAccount(engine::MainThreadQueue& queue, LocalAccountOptions options, LoginScreenPresenter& loginScreen,
                       UrlOpener& opener);

  void Initialize() override;
  LoginType LastLoginType() const override { return lastLoginType_; }
  void Login(LoginType type, engine::LifeToken token, LoginCallback done) override;
  void ShowLoginScreen(const LoginScreenInfo& info, engine::LifeToken token, LoginCallback done) override;
  void CheckAppStatus(engine::LifeToken token, AppCheckCallback done) override;
  void ShowAppStatusPopup(const std::string& appStatusJson) override;

  void SetPushStatus(const PushStatus& status) override;
  void SetPushEnabled(bool enable) override;
  PushStatus GetPushStatus() const override { return push_; }
  std::string SendLocalPush(std::chrono::system_clock::time_point when, const std::string& title,
                            const std::string& body) override;
  bool CancelLocalPush(const std::string& pushId) override;

  void ShowNotices(bool force) override;
  bool ShowPage(AccountPage page) override;
  bool ShowCustomerService() override;

  std::string MemberId() const override { return loggedIn_ ? memberId_ : ""; }
  void Logout() override;
  void DeleteMember(engine::LifeToken token, DeleteCallback done) override;

  const std::vector<ScheduledPush>& ScheduledPushes() const { return pushes_; }
  int AppStatusPopupCount() const { return popups_; }
  int NoticeCount() const { return notices_; }

 private:
  LoginResponse Answer(LoginType type);
  std::string AppStatusJson() const;
  void LoadState();
  void SaveState();

  engine::MainThreadQueue& queue_;
  LocalAccountOptions options_;
  LoginScreenPresenter& loginScreen_;
  UrlOpener& opener_;
  bool stateUsable_ = true;
  std::string memberId_;
  LoginType lastLoginType_ = LoginType::None;
  bool loggedIn_ = false;
  PushStatus push_;
  std::vector<ScheduledPush> pushes_;
  int nextPushId_ = 1;
  // Guards answers of the login screen that arrive after the account is gone.
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
  int popups_ = 0;
  int notices_ = 0;
};

}  // namespace services
