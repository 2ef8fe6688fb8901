/*
 * Keeps the drawn screens under one persistent canvas and settles each with a single answer.
 * CreateServiceScreen finds or makes the canvas, dismisses and renames a screen that already holds
 * the name, and builds the new panel; Answer marks the screen, destroys it and posts the callback
 * to the main queue.
 */
#include "services/screens/ServiceScreen.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

namespace services {

engine::Transform& ServiceScreenRoot(engine::World& world) {
  engine::GameObject* root = world.FindByPath(kServiceScreenRootName);
  // A root that is about to be destroyed or has lost its canvas cannot carry a screen, so a new
  // one takes over.
  if (!root || root->IsDestroyPending() || !root->GetComponent<engine::Canvas>()) {
    root = engine::CreateCanvas(kServiceScreenRootName, kServiceScreenSortingOrder);
    world.DontDestroyOnLoad(root);
  }
  return root->transform();
}

void ServiceScreen::Answer(std::function<void()> answer) {
  if (answered_) return;
  // Set first, because the object stands until the frame ends and a second click could still reach
  // it.
  answered_ = true;
  engine::World& world = gameObject().world();
  world.Destroy(&gameObject());
  if (answer) world.mainQueue().Post(std::move(answer));
}

ServiceScreen* CreateServiceScreen(engine::World& world, const std::string& name) {
  engine::Transform& root = ServiceScreenRoot(world);
  if (engine::Transform* previous = root.Find(name)) {
    auto* screen = previous->gameObject().GetComponent<ServiceScreen>();
    if (screen && !screen->answered()) screen->Dismiss();
    // It stays until the end of the frame; the new screen must own the path.
    previous->gameObject().SetName(name + " (closed)");
  }
  engine::Image* panel = engine::CreateImage(name, &root, {}, {}, {}, engine::Color{0, 0, 0, 0.8f});
  panel->rectTransform()->Stretch();
  return panel->gameObject().AddComponent<ServiceScreen>();
}

}  // namespace services
