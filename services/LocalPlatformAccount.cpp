// Sections: names, the saved state, login, app status, pushes, pages, logout
// and deletion.
#include "services/LocalPlatformAccount.h"

#include <random>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Paths.h"
#include "services/Delivery.h"

namespace services {

// ---- Names ------------------------------------------------------------------

const char* AccountResultName(AccountResult result) {
  // ResultFromName matches against these strings, so they are also the values the login result
  // setting accepts.
  switch (result) {
    case AccountResult::Success: return "success";
    case AccountResult::Cancelled: return "cancelled";
    case AccountResult::Failed: return "failed";
    case AccountResult::UpdateNeeded: return "update-needed";
    case AccountResult::Maintenance: return "maintenance";
    case AccountResult::AppClose: return "app-close";
    case AccountResult::Exit: return "exit";
  }
  return "failed";
}

const char* LoginTypeName(LoginType type) {
  // These names are written to the account file and read back by LoginTypeFromName. Renaming one
  // here alone would make saved files load as None.
  switch (type) {
    case LoginType::None: return "None";
    case LoginType::Guest: return "Guest";
    case LoginType::Google: return "Google";
  }
  return "None";
}

namespace {

LoginType LoginTypeFromName(const std::string& name) {
  if (name == "Guest") return LoginType::Guest;
  if (name == "Google") return LoginType::Google;
  return LoginType::None;
}

AccountResult ResultFromName(const std::string& name) {
  // Comparing with AccountResultName keeps one set of strings for both directions. "update-needed"
  // gives UpdateNeeded, while a misspelt "sucess" falls through to Failed and cannot log in by
  // accident.
  for (auto result : {AccountResult::Success, AccountResult::Cancelled, AccountResult::Failed,
                      AccountResult::UpdateNeeded, AccountResult::Maintenance, AccountResult::AppClose,
                      AccountResult::Exit}) {
    if (name == AccountResultName(result)) return result;
  }
  return AccountResult::Failed;
}

std::string NewMemberId() {
  std::random_device random;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  // Twenty hex digits carry 4 bits each, 80 bits in all. The remainder by 16 favours no digit, as
  // 16 divides the generator's range evenly.
  for (int i = 0; i < 20; ++i) id += kHex[random() % 16];
  return id;
}

}  // namespace

// ---- The saved state ----------------------------------------------------------

LocalPlatformAccount::LocalPlatformAccount(engine::MainThreadQueue& queue, LocalAccountOptions options,
                                           LoginScreenPresenter& loginScreen, UrlOpener& opener)
    : queue_(queue), options_(std::move(options)), loginScreen_(loginScreen), opener_(opener) {
  LoadState();
}

void LocalPlatformAccount::LoadState() {
  std::error_code ec;
  // With no file the defaults stay, and the first successful login creates the member id.
  if (!std::filesystem::exists(options_.stateFile, ec)) return;
  auto text = engine::ReadWholeFile(options_.stateFile);
  // Parsing without exceptions gives a discarded value for broken text, and an unreadable file
  // gives null; neither is an object, so both count as damaged.
  auto state = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  // is_object must come first, since value() throws on anything else. Missing keys pass through
  // the string default: {} is sound and means no member, while a numeric member_id is damage.
  bool sound = state.is_object() && state.value("member_id", nlohmann::json("")).is_string() &&
               state.value("last_login_type", nlohmann::json("")).is_string();
  if (!sound) {
    // The member id keys the player's save: keep the damaged file for recovery.
    std::filesystem::path aside = engine::KeepAsideName(options_.stateFile, "damaged");
    std::filesystem::rename(options_.stateFile, aside, ec);
    if (ec) {
      // Stops SaveState from overwriting the only copy and makes Answer refuse logins. When the
      // rename works, the flag is left alone and the next login starts with a new member id.
      stateUsable_ = false;
      engine::Debug::LogError("The account file " + options_.stateFile.string() +
                              " is damaged and could not be moved aside; it is left untouched");
    } else {
      engine::Debug::LogError("The account file " + options_.stateFile.string() + " is damaged; it was kept as " +
                              aside.string());
    }
    return;
  }
  memberId_ = state.value("member_id", "");
  // A login type without a member is dropped: an empty id with "Google" loads as None.
  lastLoginType_ = memberId_.empty() ? LoginType::None : LoginTypeFromName(state.value("last_login_type", ""));
  // A missing push entry, or one that is not an object, keeps the defaults and does not count as
  // damage.
  if (auto push = state.find("push"); push != state.end() && push->is_object()) {
    push_.enable = push->value("enable", false);
    push_.night = push->value("night", false);
    push_.ad = push->value("ad", false);
  }
}

void LocalPlatformAccount::SaveState() {
  // An empty path keeps the account in memory for this run only.
  if (!stateUsable_ || options_.stateFile.empty()) return;
  nlohmann::json state;
  state["member_id"] = memberId_;
  state["last_login_type"] = LoginTypeName(lastLoginType_);
  state["push"] = {{"enable", push_.enable}, {"night", push_.night}, {"ad", push_.ad}};
  std::string error;
  // A failed save is only logged. The state in memory stays changed, so a login still succeeds for
  // this run.
  if (!engine::WriteFileAtomically(options_.stateFile, state.dump(2) + "\n", &error)) {
    engine::Debug::LogError("Cannot save the account file: " + error);
  }
}

void LocalPlatformAccount::Initialize() {}

// ---- Login ---------------------------------------------------------------------

std::string LocalPlatformAccount::AppStatusJson() const {
  nlohmann::json status;
  // The setting is passed on as it is; only the two blocking statuses add a message. "ok" gives
  // {"status":"ok"}.
  status["status"] = options_.appStatus;
  if (options_.appStatus == "maintenance") status["message"] = "The game is under maintenance.";
  if (options_.appStatus == "update-needed") status["message"] = "A new version of the game is required.";
  return status.dump();
}

// The first check that fails decides the answer: app status, login type, the configured result,
// then the account file. With "maintenance" and a configured "cancelled", the result is
// Maintenance. State changes only after all of them pass, so a refused login leaves the member and
// last login type as they were.
LoginResponse LocalPlatformAccount::Answer(LoginType type) {
  LoginResponse response;
  response.appStatusJson = AppStatusJson();
  if (options_.appStatus == "maintenance") {
    response.result = AccountResult::Maintenance;
    return response;
  }
  if (options_.appStatus == "update-needed") {
    response.result = AccountResult::UpdateNeeded;
    return response;
  }
  if (type == LoginType::None) {
    response.result = AccountResult::Failed;
    response.error = "no login type given";
    return response;
  }
  response.result = ResultFromName(options_.loginResult);
  if (response.result != AccountResult::Success) {
    // Quotes the setting as typed, so a misspelt value is visible even though its result is plain
    // Failed.
    response.error = "login " + options_.loginResult + " (set by the account_login_result setting)";
    return response;
  }
  if (!stateUsable_) {
    response.result = AccountResult::Failed;
    response.error = "the account file is damaged and could not be moved aside";
    return response;
  }
  // An existing id is kept whatever the login type, so a Guest login followed by a Google login
  // stays on the same member and save.
  if (memberId_.empty()) memberId_ = NewMemberId();
  lastLoginType_ = type;
  loggedIn_ = true;
  SaveState();
  response.memberId = memberId_;
  return response;
}

void LocalPlatformAccount::Login(LoginType type, engine::LifeToken token, LoginCallback done) {
  // The login is decided and saved here, before the callback is posted; the token guards only the
  // delivery of the answer.
  LoginResponse response = Answer(type);
  PostGuarded(queue_, std::move(token), [done = std::move(done), response] { done(response); });
}

void LocalPlatformAccount::ShowLoginScreen(const LoginScreenInfo& info, engine::LifeToken token, LoginCallback done) {
  auto answer = [this, token = std::move(token), done = std::move(done)](std::optional<LoginType> choice) {
    // No choice means the screen was closed and answers Cancelled. A choice of None still goes
    // through Login and is refused by Answer.
    if (!choice) {
      LoginResponse cancelled;
      cancelled.result = AccountResult::Cancelled;
      cancelled.error = "the login screen was closed";
      PostGuarded(queue_, token, [done, cancelled] { done(cancelled); });
      return;
    }
    Login(*choice, token, done);
  };
  // Two lifetimes are guarded. life_ covers this account, which the closure uses when the player
  // answers later; the caller's token covers done.
  loginScreen_.Show(info, engine::Guarded(life_, std::move(answer)));
}

// ---- App status ----------------------------------------------------------------

void LocalPlatformAccount::CheckAppStatus(engine::LifeToken token, AppCheckCallback done) {
  AppCheckResponse response;
  response.appStatusJson = AppStatusJson();
  // Blocks on the same two statuses as Answer and treats any other as Success. The configured
  // login result is not consulted, so this check can succeed while logins are set to fail.
  response.result = options_.appStatus == "maintenance"     ? AccountResult::Maintenance
                    : options_.appStatus == "update-needed" ? AccountResult::UpdateNeeded
                                                            : AccountResult::Success;
  PostGuarded(queue_, std::move(token), [done = std::move(done), response] { done(response); });
}

void LocalPlatformAccount::ShowAppStatusPopup(const std::string& appStatusJson) {
  ++popups_;
  engine::Debug::LogWarning("App status: " + appStatusJson);
}

// ---- Pushes ----------------------------------------------------------------------

void LocalPlatformAccount::SetPushStatus(const PushStatus& status) {
  push_ = status;
  SaveState();
}

void LocalPlatformAccount::SetPushEnabled(bool enable) {
  push_.enable = enable;
  SaveState();
}

std::string LocalPlatformAccount::SendLocalPush(std::chrono::system_clock::time_point when, const std::string& title,
                                                const std::string& body) {
  // With pushes disabled the empty id tells the caller nothing was scheduled, and no number is
  // used up.
  if (!push_.enable) return "";
  // The counter only goes up, so cancelling a push does not free its id for a later one.
  std::string id = std::to_string(nextPushId_++);
  pushes_.push_back({id, when, title, body});
  return id;
}

bool LocalPlatformAccount::CancelLocalPush(const std::string& pushId) {
  for (auto it = pushes_.begin(); it != pushes_.end(); ++it) {
    if (it->id == pushId) {
      // erase invalidates the iterator, so the loop must not continue after it; ids are unique, so
      // there is no second match to look for.
      pushes_.erase(it);
      return true;
    }
  }
  return false;
}

// ---- Pages -------------------------------------------------------------------------

void LocalPlatformAccount::ShowNotices(bool) {
  ++notices_;
  engine::Debug::Log("Notices: none");
}

bool LocalPlatformAccount::ShowPage(AccountPage page) {
  // The result is whatever the opener reports for the configured address; the return after the
  // switch covers only values outside the enum.
  switch (page) {
    case AccountPage::Terms: return opener_.Open(options_.termsUrl);
    case AccountPage::Privacy: return opener_.Open(options_.privacyUrl);
    case AccountPage::Refund: return opener_.Open(options_.refundUrl);
  }
  return false;
}

bool LocalPlatformAccount::ShowCustomerService() { return opener_.Open(options_.customerServiceUrl); }

// ---- Logout and deletion ------------------------------------------------------------

void LocalPlatformAccount::Logout() {
  // The installation keeps its member id: logging in again finds the same save.
  loggedIn_ = false;
  // Saved as None, so the next start finds a member id but no last login type.
  lastLoginType_ = LoginType::None;
  SaveState();
}

void LocalPlatformAccount::DeleteMember(engine::LifeToken token, DeleteCallback done) {
  DeleteResponse response;
  // Needs a login made by this object: LoadState restores a member id but does not set loggedIn_.
  if (!loggedIn_) {
    response.error = "nobody is logged in";
  } else {
    // With the id gone, the next login makes a new one and no longer leads to the old save. Push
    // settings are kept.
    memberId_.clear();
    lastLoginType_ = LoginType::None;
    loggedIn_ = false;
    SaveState();
    response.ok = true;
  }
  PostGuarded(queue_, std::move(token), [done = std::move(done), response] { done(response); });
}

}  // namespace services
