#pragma once
// Where the app hands the world to the game: registers the game's scenes.
namespace engine {
class World;
}

// Registers the title scene "Main" (which carries the root manager) unless a
// scene of that name is already registered.
void RegisterGame(engine::World& world);
