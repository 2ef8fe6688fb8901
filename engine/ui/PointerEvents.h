#pragma once
// Pointer events that UI components receive. A component takes part by also
// deriving from the handler interfaces it cares about. An event goes to the
// topmost tap target under the pointer, or to the nearest object above it in
// the tree that has a handler for that event.
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
  Vec2 position;          // now, in screen points (1080x1920, y up)
  Vec2 delta;             // since the previous pointer event
  Vec2 pressPosition;     // where the press began
  Vec2 scrollDelta;       // wheel notches (scroll events)
  Handle<GameObject> pointerEnter;   // the object under the pointer
  Handle<GameObject> pointerPress;   // the object that took the press
  Handle<GameObject> pointerDrag;    // the object being dragged
  bool dragging = false;
  bool eligibleForClick = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
// Also raised when the touch ends: a finger that lifts has left.
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace engine
