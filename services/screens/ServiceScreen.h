#pragma once
// What the drawn service screens share: the one persistent canvas they are
// built on, above every canvas of the game, and the screen component that
// makes each screen answer exactly once.
//
// A screen is a full-screen dimmed panel named after its kind under
// "ServiceScreens" ("ServiceScreens/Ad"), so that scripts and tests reach its
// buttons by path ("ServiceScreens/Ad/Close"). The panel takes every tap, so
// the game below cannot be touched while a screen is up.
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace services {

constexpr const char* kServiceScreenRootName = "ServiceScreens";
// Above every canvas the game makes.
constexpr int kServiceScreenSortingOrder = 32000;

// The root canvas, made on first use and kept across scene changes.
engine::Transform& ServiceScreenRoot(engine::World& world);

class ServiceScreen : public engine::Component {
 public:
  // Makes the answer given when a newer screen of the same kind replaces this
  // one; called then, while the screen still stands.
  void SetDismissAnswer(std::function<std::function<void()>()> make) { makeDismissAnswer_ = std::move(make); }
  // Destroys the screen at the end of this frame and runs `answer` on the next
  // one, from the main-thread queue, once the objects are gone. Only the first
  // call counts. A screen destroyed from outside (the world shutting down)
  // gives no answer.
  void Answer(std::function<void()> answer);
  void Dismiss() { Answer(makeDismissAnswer_ ? makeDismissAnswer_() : nullptr); }
  bool answered() const { return answered_; }

 private:
  std::function<std::function<void()>()> makeDismissAnswer_;
  bool answered_ = false;
};

// A new dimmed panel `name` under the root with its ServiceScreen. An
// unanswered screen of the same name is dismissed first, so there is never
// more than one per kind and every Show still gets its one answer.
ServiceScreen* CreateServiceScreen(engine::World& world, const std::string& name);

}  // namespace services
