#include "app/GameBoot.h"

#include "engine/World.h"

namespace app {

void BootGame(engine::World& world) {
  // The title scene arrives with the game core; until then the world runs empty.
  if (world.scenes().IsRegistered("Main")) world.scenes().LoadScene("Main");
}

}  // namespace app
