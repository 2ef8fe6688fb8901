#include "game/core/Addressable_Manager.h"

#include "engine/World.h"
#include "game/core/Base_Manager.h"

void Addressable_Manager::Init() {
  engine::World* world = engine::World::Current();
  if (!world) return;
  world->mainQueue().Post([] {
    if (Base_Manager::s_instance) Base_Manager::s_instance->InitalizeDownload();
  });
}
