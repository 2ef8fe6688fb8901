/*
 * Registers the game, then loads its "Main" scene if one is registered.
 */
#include "app/GameBoot.h"

#include "engine/World.h"
#include "game/core/GameRegistration.h"

namespace app {

void BootGame(engine::World& world) {
  RegisterGame(world);
  if (world.scenes().IsRegistered("Main")) world.scenes().LoadScene("Main");
}

}  // namespace app
