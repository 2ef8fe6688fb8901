#pragma once
// A scroll list: dragging (or the wheel) moves `content` inside `viewport`
// (the object's own rectangle when unset), never past its edges. No inertia:
// the content stops where the finger leaves it.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  float scrollSensitivity = 60.0f;  // reference pixels per wheel notch

  // 0: scrolled to the bottom, 1: to the top.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  // Keeps the content within the viewport.
  void ClampContent() const;

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 private:
  RectTransform* View() const;
  void MoveBy(Vec2 screenDelta);
};

}  // namespace engine
