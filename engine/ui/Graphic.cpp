/*
 * Works out the colour a graphic is drawn with and sizes an image to its sprite.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Color Graphic::DrawColor() const {
  Color c = color;
  for (auto* s : gameObject().GetComponents<Selectable>()) {
    if (s->targetGraphic.Get() == this) {
      Color t = s->CurrentTint();
      c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
    }
  }
  c.a *= GroupAlpha(gameObject());
  return c;
}

void Image::SetNativeSize() {
  if (auto* rt = rectTransform()) {
    // With both anchors at one point the size delta is the whole size; stretched anchors would add
    // a share of the parent.
    rt->SetAnchors(rt->anchorMin, rt->anchorMin);
    rt->SetSizeDelta(sprite_.NativeSize());
  }
}

}  // namespace engine
