/*
 * Takes each answer at call time, from the front of a script queue or from a default, and posts it
 * with PostGuarded, so the callback runs from the main-thread queue and not inside the call. Login
 * and ShowLoginScreen share NextLogin, which also updates the member id and last login type, so
 * both are already changed before the callback runs. Calls without a callback just update records,
 * counters or state and return at once.
 */
#include "services/FakePlatformAccount.h"

#include "services/Delivery.h"

namespace services {

LoginResponse FakePlatformAccount::NextLogin(LoginType type) {
  LoginResponse response;
  if (!logins_.empty()) {
    response = std::move(logins_.front());
    logins_.pop_front();
  } else {
    response.result = AccountResult::Success;
    response.memberId = defaultMemberId;
  }
  // A scripted failure leaves the earlier member id and login type in place.
  if (response.result == AccountResult::Success) {
    memberId_ = response.memberId;
    lastLoginType_ = type;
  }
  return response;
}

void FakePlatformAccount::Login(LoginType type, engine::LifeToken token, LoginCallback done) {
  loginCalls_.push_back(type);
  LoginResponse response = NextLogin(type);
  PostGuarded(queue_, std::move(token), [done = std::move(done), response] { done(response); });
}

void FakePlatformAccount::ShowLoginScreen(const LoginScreenInfo& info, engine::LifeToken token, LoginCallback done) {
  loginScreens_.push_back(info);
  // No screen appears: the first offered type stands for the player's choice. An offer of Google
  // then Guest logs in as Google, and an empty offer uses None.
  LoginResponse response = NextLogin(info.loginTypes.empty() ? LoginType::None : info.loginTypes.front());
  PostGuarded(queue_, std::move(token), [done = std::move(done), response] { done(response); });
}

void FakePlatformAccount::CheckAppStatus(engine::LifeToken token, AppCheckCallback done) {
  ++appCheckCount_;
  AppCheckResponse response{AccountResult::Success, "{\"status\":\"ok\"}", ""};
  if (!appChecks_.empty()) {
    response = std::move(appChecks_.front());
    appChecks_.pop_front();
  }
  PostGuarded(queue_, std::move(token), [done = std::move(done), response] { done(response); });
}

std::string FakePlatformAccount::SendLocalPush(std::chrono::system_clock::time_point, const std::string& title,
                                               const std::string&) {
  pushes_.push_back(title);
  // The id is the count after adding, so the first push is "1" and the second "2". Cancelling does
  // not shrink the list, so ids are not reused.
  return std::to_string(pushes_.size());
}

bool FakePlatformAccount::CancelLocalPush(const std::string& pushId) {
  cancelledPushes_.push_back(pushId);
  return true;
}

bool FakePlatformAccount::ShowPage(AccountPage page) {
  pages_.push_back(page == AccountPage::Terms ? "terms" : page == AccountPage::Privacy ? "privacy" : "refund");
  return true;
}

bool FakePlatformAccount::ShowCustomerService() {
  pages_.push_back("customer-service");
  return true;
}

void FakePlatformAccount::Logout() {
  ++logoutCount_;
  memberId_.clear();
  lastLoginType_ = LoginType::None;
}

void FakePlatformAccount::DeleteMember(engine::LifeToken token, DeleteCallback done) {
  DeleteResponse response{true, ""};
  if (!deletes_.empty()) {
    response = std::move(deletes_.front());
    deletes_.pop_front();
  }
  // A refused deletion keeps the member id. A successful one clears only the id; the last login
  // type stays.
  if (response.ok) memberId_.clear();
  PostGuarded(queue_, std::move(token), [done = std::move(done), response] { done(response); });
}

}  // namespace services
