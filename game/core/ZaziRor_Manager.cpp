/*
 * Logs the player in through the platform's account service and starts the cloud load with the
 * member id. Init repeats the last login type or, if there is none, opens the login screen; each
 * path has its own answer handler, and both pass through On_App_Status first. The remaining
 * methods forward settings-panel requests to the service. Each looks the service up through
 * Account and does nothing, or returns an empty or false value, when there is none.
 */
#include "game/core/ZaziRor_Manager.h"

#include "engine/Log.h"
#include "game/core/Adjust_Manager.h"
#include "game/core/Base_Manager.h"
#include "game/core/FirebaseDB.h"
#include "game/core/Platform.h"
#include "game/shell/Utils.h"
#include "services/Analytics.h"
#include "services/Device.h"

bool ZaziRor_Manager::GetLoginSuccess = false;
bool ZaziRor_Manager::GetDataSuccess = false;

services::PlatformAccount* ZaziRor_Manager::Account() { return Platform::Get().account; }

void ZaziRor_Manager::Init() {
  auto* account = Account();
  if (!account) {
    engine::Debug::LogWarning("no account service; the player cannot log in");
    return;
  }
  // Runs before LastLoginType and the login calls below, which depend on the service being set up.
  account->Initialize();
  if (auto* device = Platform::Get().device; device && !device->NotificationPermissionGranted()) {
    device->RequestNotificationPermission();
  }
  services::LoginType last = account->LastLoginType();
  if (last == services::LoginType::None) {
    ZaziRor_Login();
  } else {
    // The callback captures this object, so it must still exist when the answer arrives; life_ is
    // handed over with the request.
    account->Login(last, life_, [this](const services::LoginResponse& r) { On_Auto_Login(r); });
  }
}

void ZaziRor_Manager::ZaziRor_Login() {
  auto* account = Account();
  if (!account) return;
  // Replaces the whole list, so calling this again does not add the entry twice.
  info.loginTypes = {services::LoginType::Google};
  info.showLogo = true;
  account->ShowLoginScreen(info, life_, [this](const services::LoginResponse& r) { On_Screen_Login(r); });
  account->SetPushStatus({true, true, true});
}

// The answers both logins treat alike: the service's status pop-up, or quitting.
// True when `r` was one of them.
bool ZaziRor_Manager::On_App_Status(const services::LoginResponse& r) {
  using services::AccountResult;
  // Both results show the service's own pop-up from the JSON it sent. Returning true tells the
  // caller to stop, so no id is stored and no load starts.
  if (r.result == AccountResult::UpdateNeeded || r.result == AccountResult::Maintenance) {
    Account()->ShowAppStatusPopup(r.appStatusJson);
    return true;
  }
  if (r.result == AccountResult::AppClose) {
    onAppClose();
    return true;
  }
  return false;
}

void ZaziRor_Manager::On_Auto_Login(const services::LoginResponse& r) {
  using services::AccountResult;
  if (On_App_Status(r)) return;
  if (r.result == AccountResult::Success) {
    // The id is stored before the load and the event, as both are keyed by it. Other results leave
    // ID and GetLoginSuccess as they were.
    ID = r.memberId;
    GetLoginSuccess = true;
    Base_Manager::s_DB->LoadALL(ID);
    Base_Manager::s_DB->LogEvent(std::string(services::Analytics::kEventLogin),
                                 std::string(services::Analytics::kEventLogin), ID);
  } else if (r.result == AccountResult::Cancelled) {
    // Cancelled and failed logins are only logged; nothing is retried here.
    engine::Debug::Log("Login_Cancel" + r.error);
  } else if (r.result == AccountResult::Failed) {
    engine::Debug::Log("Login_Failed" + r.error);
  }
}

void ZaziRor_Manager::On_Screen_Login(const services::LoginResponse& r) {
  // Cancelled, failed and exit do nothing: the title scene offers the screen again.
  if (On_App_Status(r) || r.result != services::AccountResult::Success) return;
  ID = r.memberId;
  GetLoginSuccess = true;
  // A success on the login screen is counted as a sign-up, both for Adjust and as an analytics
  // event, while an automatic login logs the login event.
  Base_Manager::s_Adjust->Event_Catch(Adjust_Manager::Setting_Token("attribution_token_sign_up"));
  Base_Manager::s_DB->LogEvent(std::string(services::Analytics::kEventSignUp),
                               std::string(services::Analytics::kEventSignUp), ID);
  Base_Manager::s_DB->LoadALL(ID);
}

void ZaziRor_Manager::AppCheck() {
  auto* account = Account();
  if (!account) return;
  // Only maintenance opens the pop-up here; an answer that an update is needed is passed over,
  // unlike at login. The callback captures nothing and fetches the account again through the
  // static Account.
  account->CheckAppStatus(life_, [](const services::AppCheckResponse& r) {
    if (r.result == services::AccountResult::Maintenance) Account()->ShowAppStatusPopup(r.appStatusJson);
  });
}

void ZaziRor_Manager::GetNotice() {
  if (auto* account = Account()) account->ShowNotices(true);
}

bool ZaziRor_Manager::PushInfo() {
  auto* account = Account();
  // Without an account service pushes read as disabled.
  return account && account->GetPushStatus().enable;
}

void ZaziRor_Manager::SetPushStatus(bool enable) {
  if (auto* account = Account()) account->SetPushEnabled(enable);
}

void ZaziRor_Manager::ShowAll(int value) {
  auto* account = Account();
  if (!account) return;
  switch (value) {
    case 0: account->ShowPage(services::AccountPage::Terms); break;
    case 1: account->ShowPage(services::AccountPage::Privacy); break;
    case 2: account->ShowPage(services::AccountPage::Refund); break;
    // Other values open no page.
    default: break;
  }
}

void ZaziRor_Manager::CSWEB() {
  if (auto* account = Account()) account->ShowCustomerService();
}

void ZaziRor_Manager::DeletMember() {
  auto* account = Account();
  if (!account) return;
  account->DeleteMember(life_, [this](const services::DeleteResponse& r) {
    // A deleted account quits the game. On failure the game keeps running and the service's error
    // appears as a toast.
    if (r.ok) {
      onAppClose();
    } else {
      Utils::Toast_Popup(r.error);
    }
  });
}

std::string ZaziRor_Manager::PushDataSet(std::chrono::system_clock::time_point when, const std::string& title,
                                         const std::string& body) {
  // Returns what the service gives for the scheduled push, or an empty text when there is no
  // service and nothing was scheduled.
  auto* account = Account();
  return account ? account->SendLocalPush(when, title, body) : std::string();
}

bool ZaziRor_Manager::PushStatus(int value) {
  auto* account = Account();
  if (!account) return false;
  auto status = account->GetPushStatus();
  // 1 asks for the night setting and 0 for the general one; any other value reads as false.
  if (value == 1) return status.night;
  if (value == 0) return status.enable;
  return false;
}

void ZaziRor_Manager::DeletePush(int pushId) {
  // The service takes the push id as text, so the number is converted: 12 becomes "12".
  if (auto* account = Account()) account->CancelLocalPush(std::to_string(pushId));
}

std::string ZaziRor_Manager::ReturnID() {
  auto* account = Account();
  return account ? account->MemberId() : std::string();
}

void ZaziRor_Manager::LogOut() {
  if (auto* account = Account()) account->Logout();
}

void ZaziRor_Manager::onAppClose() {
  // Without a device service the request to quit has no effect.
  if (auto* device = Platform::Get().device) device->Quit();
}
