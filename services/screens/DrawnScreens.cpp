/*
 * Gives each of the three presenter slots in the options a drawn screen built on the same world,
 * replacing whatever presenter was there before.
 */
#include "services/screens/DrawnScreens.h"

#include "services/screens/DrawnAdScreen.h"
#include "services/screens/DrawnLoginScreen.h"
#include "services/screens/DrawnStoreConfirm.h"

namespace services {

void UseDrawnScreens(LocalServiceOptions& options, engine::World& world) {
  options.loginScreen = std::make_unique<DrawnLoginScreen>(world);
  options.adScreen = std::make_unique<DrawnAdScreen>(world);
  options.storeConfirm = std::make_unique<DrawnStoreConfirm>(world);
}

}  // namespace services
