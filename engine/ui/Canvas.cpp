/*
 * Combines the CanvasGroup settings that apply to an object, walking from the object up through
 * its parents. Disabled groups are skipped, and a yes/no query stops at the first false.
 */
#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"

namespace engine {

namespace {
template <class F>
void ForEachGroup(const GameObject& object, F&& f) {
  for (const GameObject* o = &object; o; o = o->parentObject()) {
    for (auto* g : o->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!f(*g)) return;
      // This group's own value has already been applied; only groups after it are cut off.
      if (g->ignoreParentGroups) return;
    }
  }
}
}  // namespace

float GroupAlpha(const GameObject& object) {
  float a = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    // Nested groups multiply, so 0.5 inside 0.5 gives 0.25.
    a *= g.alpha;
    return true;
  });
  return a;
}

bool GroupsBlockRaycasts(const GameObject& object) {
  bool blocks = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    blocks = blocks && g.blocksRaycasts;
    return blocks;
  });
  return blocks;
}

bool GroupsInteractable(const GameObject& object) {
  bool on = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    on = on && g.interactable;
    return on;
  });
  return on;
}

}  // namespace engine
