#pragma once
// The platform account that identifies the player: login with the last login
// type or through the login screen, the member id that keys the cloud save,
// the app-status check (maintenance, required update), pushes, notices, the
// terms/privacy/refund and customer-service pages, logout and deletion.
// Answers are posted to the main-thread queue and guarded by the caller's token.
#include <chrono>
#include <functional>
#include <string>

#include "engine/Lifetime.h"
#include "services/ScreenPresenters.h"

namespace services {

enum class AccountResult { Success, Cancelled, Failed, UpdateNeeded, Maintenance, AppClose, Exit };
enum class AccountPage { Terms, Privacy, Refund };

const char* AccountResultName(AccountResult result);
const char* LoginTypeName(LoginType type);

struct LoginResponse {
  AccountResult result = AccountResult::Failed;
  std::string memberId;       // set on success
  std::string appStatusJson;  // the app status, for the status pop-up
  std::string error;
};

struct AppCheckResponse {
  AccountResult result = AccountResult::Failed;  // Success, Failed, UpdateNeeded or Maintenance
  std::string appStatusJson;
  std::string error;
};

struct PushStatus {
  bool enable = false;
  bool night = false;
  bool ad = false;
};

struct DeleteResponse {
  bool ok = false;
  std::string error;
};

class PlatformAccount {
 public:
  using LoginCallback = std::function<void(const LoginResponse&)>;
  using AppCheckCallback = std::function<void(const AppCheckResponse&)>;
  using DeleteCallback = std::function<void(const DeleteResponse&)>;

  virtual ~PlatformAccount() = default;

  virtual void Initialize() = 0;
  // The type of the last successful login on this installation, or None.
  virtual LoginType LastLoginType() const = 0;
  virtual void Login(LoginType type, engine::LifeToken token, LoginCallback done) = 0;
  virtual void ShowLoginScreen(const LoginScreenInfo& info, engine::LifeToken token, LoginCallback done) = 0;
  virtual void CheckAppStatus(engine::LifeToken token, AppCheckCallback done) = 0;
  virtual void ShowAppStatusPopup(const std::string& appStatusJson) = 0;

  virtual void SetPushStatus(const PushStatus& status) = 0;
  virtual void SetPushEnabled(bool enable) = 0;
  virtual PushStatus GetPushStatus() const = 0;
  // Schedules a local push; returns its id as decimal text ("" when refused).
  virtual std::string SendLocalPush(std::chrono::system_clock::time_point when, const std::string& title,
                                    const std::string& body) = 0;
  virtual bool CancelLocalPush(const std::string& pushId) = 0;

  virtual void ShowNotices(bool force) = 0;
  // Open the configured address; false when it could not be opened.
  virtual bool ShowPage(AccountPage page) = 0;
  virtual bool ShowCustomerService() = 0;

  // The logged-in member's id; "" when nobody is logged in.
  virtual std::string MemberId() const = 0;
  virtual void Logout() = 0;
  virtual void DeleteMember(engine::LifeToken token, DeleteCallback done) = 0;
};

}  // namespace services
