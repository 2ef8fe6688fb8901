#pragma once
// The rewarded-ad screen drawn in the window: a dimmed full-screen panel
// "ServiceScreens/Ad" reading "Ad", with the whole seconds left in
// "ServiceScreens/Ad/Countdown". The countdown runs in the game's unscaled
// time, so the speed switch does not shorten an ad. Only when it has run out
// does the close button "ServiceScreens/Ad/Close" appear; until then the ad
// cannot be closed. Closing answers watchedToEnd = true.
#include "services/ScreenPresenters.h"

namespace engine {
class World;
}

namespace services {

class DrawnAdScreen final : public AdScreenPresenter {
 public:
  explicit DrawnAdScreen(engine::World& world) : world_(world) {}
  void Show(double seconds, std::function<void(bool watchedToEnd)> onClosed) override;

 private:
  engine::World& world_;
};

}  // namespace services
