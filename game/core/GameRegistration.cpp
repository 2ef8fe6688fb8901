#include "game/core/GameRegistration.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/core/Base_Manager.h"
#include "game/core/FirebaseControl.h"

void RegisterGame(engine::World& world) {
  if (world.scenes().IsRegistered("Main")) return;
  world.scenes().Register("Main", [&world] {
    // The root object of the first scene; later visits of the title scene find
    // the managers already running on "##Managers##".
    if (Base_Manager::s_instance) return;
    engine::GameObject* root = world.CreateObject("##Managers##");
    root->AddComponent<Base_Manager>();
    if (FirebaseControl::Enabled()) root->AddComponent<FirebaseControl>();
  });
}
