#pragma once
// The service screens the game shows on top of everything: the login screen,
// the rewarded-ad screen and the store's purchase confirmation. Each is a
// small presenter interface so the services do not depend on the widgets; the
// automatic presenters here answer on their own (after the ad's countdown, or
// on the next frame), which is what headless runs and tests use.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "services/RealTimeWait.h"

namespace services {

enum class LoginType { None, Guest, Google };

struct LoginScreenInfo {
  bool showLogo = true;
  std::vector<LoginType> loginTypes;
};

struct StoreProduct {
  std::string id;
  double price = 0;
  std::string currencyCode;
  std::string title;
};

class LoginScreenPresenter {
 public:
  virtual ~LoginScreenPresenter() = default;
  // Answers once: the type the player picked, or nullopt when closed.
  virtual void Show(const LoginScreenInfo& info, std::function<void(std::optional<LoginType>)> onAnswer) = 0;
};

class AdScreenPresenter {
 public:
  virtual ~AdScreenPresenter() = default;
  // Shows the ad for `seconds` with a countdown; the close button appears
  // when it has run out. `onClosed(true)` when the ad was watched to its end.
  virtual void Show(double seconds, std::function<void(bool watchedToEnd)> onClosed) = 0;
};

class StoreConfirmPresenter {
 public:
  virtual ~StoreConfirmPresenter() = default;
  // Asks the player to confirm buying the product; answers once.
  virtual void Show(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer) = 0;
};

// Picks the first offered login type on the next frame.
class AutoLoginScreenPresenter final : public LoginScreenPresenter {
 public:
  explicit AutoLoginScreenPresenter(engine::MainThreadQueue& queue) : queue_(queue) {}
  void Show(const LoginScreenInfo& info, std::function<void(std::optional<LoginType>)> onAnswer) override;
  int ShownCount() const { return shown_; }
  const LoginScreenInfo& LastInfo() const { return lastInfo_; }

 private:
  engine::MainThreadQueue& queue_;
  int shown_ = 0;
  LoginScreenInfo lastInfo_;
};

// Watches the whole ad: closes itself when the countdown has run out in real time.
class AutoAdScreenPresenter final : public AdScreenPresenter {
 public:
  explicit AutoAdScreenPresenter(engine::MainThreadQueue& queue, SteadyClock clock = RealSteadyClock())
      : queue_(queue), clock_(std::move(clock)) {}
  void Show(double seconds, std::function<void(bool watchedToEnd)> onClosed) override;
  int ShownCount() const { return shown_; }

 private:
  engine::MainThreadQueue& queue_;
  SteadyClock clock_;
  int shown_ = 0;
};

// Confirms (or, when told so, declines) on the next frame.
class AutoStoreConfirmPresenter final : public StoreConfirmPresenter {
 public:
  explicit AutoStoreConfirmPresenter(engine::MainThreadQueue& queue, bool confirm = true)
      : queue_(queue), confirm_(confirm) {}
  void Show(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer) override;
  int ShownCount() const { return shown_; }

 private:
  engine::MainThreadQueue& queue_;
  bool confirm_;
  int shown_ = 0;
};

}  // namespace services
