#pragma once
// Where the executable hands the world to the game: registers the game's
// scenes and templates and loads the first scene.
namespace engine {
class World;
}

namespace app {

void BootGame(engine::World& world);

}  // namespace app
