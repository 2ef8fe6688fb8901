#pragma once
// The platform-account login that keys the player's cloud save, and the
// account pages and pushes the settings panel asks for.
//
// Not logged in (ID empty) -> logged in (ID set, GetLoginSuccess; the load
// runs) -> ready (GetDataSuccess). A login that fails or is cancelled only
// reaches the log; the title scene offers the login screen again.
#include <chrono>
#include <memory>
#include <string>

#include "services/PlatformAccount.h"

class ZaziRor_Manager {
 public:
  services::LoginScreenInfo info;
  std::string ID;
  static bool GetLoginSuccess;
  static bool GetDataSuccess;
  int OfflinePush = 0, CastlePush = 0, IDLE01 = 0, IDLE02 = 0, IDLE03 = 0;

  void Init();
  void ZaziRor_Login();
  void AppCheck();
  void GetNotice();
  bool PushInfo();
  void SetPushStatus(bool enable);
  // 0 terms, 1 privacy, 2 refund; any other value does nothing.
  void ShowAll(int value);
  void CSWEB();
  void DeletMember();
  std::string PushDataSet(std::chrono::system_clock::time_point when, const std::string& title,
                          const std::string& body);
  bool PushStatus(int value);
  void DeletePush(int pushId);
  std::string ReturnID();
  void LogOut();
  void onAppClose();

  void onLoginSuccess() {}
  void onLoginFailure() {}
  void onLoginCancel() {}
  void onLogoutSuccess() {}
  void onLogoutFailure() {}
  void onPushStatusSuccess() {}
  void onPushStatusFailure() {}

 private:
  void On_Auto_Login(const services::LoginResponse& r);
  void On_Screen_Login(const services::LoginResponse& r);
  bool On_App_Status(const services::LoginResponse& r);
  static services::PlatformAccount* Account();

  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
