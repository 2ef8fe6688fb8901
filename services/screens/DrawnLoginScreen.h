#pragma once
// The login screen drawn in the window: the game's title when the logo is
// asked for, one button per offered login type named after the type
// ("ServiceScreens/Login/Google"), and a close button
// ("ServiceScreens/Login/Close") that answers nullopt.
#include "services/ScreenPresenters.h"

namespace engine {
class World;
}

namespace services {

class DrawnLoginScreen final : public LoginScreenPresenter {
 public:
  explicit DrawnLoginScreen(engine::World& world) : world_(world) {}
  void Show(const LoginScreenInfo& info, std::function<void(std::optional<LoginType>)> onAnswer) override;

 private:
  engine::World& world_;
};

}  // namespace services
