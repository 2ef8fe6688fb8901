#pragma once
// Routes the primary pointer to UI objects, as a finger on a touch screen:
//   down   the topmost tap target under the pointer (see UiTree for the
//          order) gets PointerDown, or the nearest object above it that
//          handles it; that object (or, without one, the nearest click
//          handler) takes the press;
//   move   while pressed, after kDragThreshold pixels the nearest drag handler
//          above the press begins dragging, and the press is cancelled when it
//          is another object (a list row dragged scrolls its list, no click);
//   up     PointerUp to the press; a click when the pointer is still over the
//          object that took the press; EndDrag; then PointerExit for every
//          object the finger was over (a lifted finger has left).
// Canvas groups with blocksRaycasts false and graphics with raycastTarget false
// let taps through. The input queue calls Deliver at the start of each frame.
#include <vector>

#include "engine/Math.h"
#include "engine/input/Input.h"

namespace engine {

class GameObject;

class EventSystem {
 public:
  static constexpr float kDragThreshold = 10.0f;

  static void Deliver(const InputEvent& event);

  // The topmost tap target at a screen point, or nullptr.
  static GameObject* RaycastTop(Vec2 screen);
  // Every tap target at a screen point, topmost first.
  static std::vector<GameObject*> RaycastAll(Vec2 screen);
  // True when the primary pointer is over a tap target of the UI.
  static bool IsPointerOverGameObject();

  // The widget last pressed (a button, toggle or slider), or nullptr.
  static GameObject* currentSelectedGameObject();
  static void SetSelectedGameObject(GameObject* object);

  // Forgets presses, drags and hovers (a new world).
  static void Reset();
};

}  // namespace engine
