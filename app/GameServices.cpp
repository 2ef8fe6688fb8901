/*
 * Builds the service set for one run and lends it to the game through Platform. The set owns the
 * services while Platform gets plain pointers to them, so the set has to outlive their use there.
 * Headless and windowed runs differ in the screens and the clock they are given.
 */
#include "app/GameServices.h"

#include "engine/Time.h"
#include "engine/World.h"
#include "game/core/Platform.h"
#include "services/ServiceSet.h"
#include "services/screens/DrawnScreens.h"

namespace app {

GameServices::GameServices(engine::World& world, const Options& options) {
  // Without settings nothing is built: set_ stays empty and QuitRequested() answers false.
  if (!options.settings) return;
  services::LocalServiceOptions local;
  local.headless = options.headless;
  if (options.headless) {
    // Frames run faster than real time: the ad screen counts game time.
    local.screenClock = [] {
      return std::chrono::steady_clock::time_point(
          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
              std::chrono::duration<double>(engine::Time::unscaledTime())));
    };
  } else {
    services::UseDrawnScreens(local, world);
  }
  set_ = services::MakeLocalServices(*options.settings, world.mainQueue(), std::move(local));
  Platform_Services p;
  p.database = set_->database.get();
  p.account = set_->account.get();
  p.serverTime = set_->serverTime.get();
  p.bundles = set_->bundles.get();
  p.device = set_->device.get();
  p.analytics = set_->analytics.get();
  p.attribution = set_->attribution.get();
  p.ads = set_->ads.get();
  p.store = set_->store.get();
  p.settings = options.settings.get();
  Platform::Use(p);
}

GameServices::~GameServices() {
  // Platform lets go of its pointers before the services they point to are destroyed.
  Platform::Clear();
  set_.reset();
}

bool GameServices::QuitRequested() const { return set_ && set_->device && set_->device->QuitRequested(); }

}  // namespace app
