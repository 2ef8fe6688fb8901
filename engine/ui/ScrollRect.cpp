#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The content's extent in the viewport's local space: {minX, minY, maxX, maxY}.
Rect ContentInView(const RectTransform& content, const RectTransform& view) {
  auto corners = content.GetWorldCorners();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vec3& c : corners) {
    Vec2 p = view.ScreenToLocal(c.xy());
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// How far to move the content along one axis so that it covers the view (or,
// when smaller, sits at the view's top / left).
float Correction(float cMin, float cMax, float vMin, float vMax, bool alignToMax) {
  float cSize = cMax - cMin, vSize = vMax - vMin;
  if (cSize <= vSize) return alignToMax ? vMax - cMax : vMin - cMin;
  if (cMax < vMax) return vMax - cMax;
  if (cMin > vMin) return vMin - cMin;
  return 0;
}

}  // namespace

RectTransform* ScrollRect::View() const {
  if (auto* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

void ScrollRect::ClampContent() const {
  auto* c = content.Get();
  auto* v = View();
  if (!c || !v) return;
  Rect cr = ContentInView(*c, *v);
  Rect vr = v->rect();
  Vec2 fix{horizontal ? Correction(cr.x, cr.x + cr.width, vr.x, vr.x + vr.width, false) : 0,
           vertical ? Correction(cr.y, cr.y + cr.height, vr.y, vr.y + vr.height, true) : 0};
  if (fix.x == 0 && fix.y == 0) return;
  // The fix is in viewport space; the content moves in its parent's space.
  Vec3 s = v->transform().lossyScale();
  Vec3 ps = c->gameObject().parentObject() ? c->gameObject().parentObject()->transform().lossyScale() : Vec3{1, 1, 1};
  Vec2 delta{ps.x != 0 ? fix.x * s.x / ps.x : 0, ps.y != 0 ? fix.y * s.y / ps.y : 0};
  c->SetAnchoredPosition(c->anchoredPosition() + delta);
}

void ScrollRect::MoveBy(Vec2 screenDelta) {
  auto* c = content.Get();
  if (!c) return;
  Vec3 ps = c->gameObject().parentObject() ? c->gameObject().parentObject()->transform().lossyScale() : Vec3{1, 1, 1};
  Vec2 d{horizontal && ps.x != 0 ? screenDelta.x / ps.x : 0, vertical && ps.y != 0 ? screenDelta.y / ps.y : 0};
  c->SetAnchoredPosition(c->anchoredPosition() + d);
  ClampContent();
}

float ScrollRect::verticalNormalizedPosition() const {
  auto* c = content.Get();
  auto* v = View();
  if (!c || !v) return 0;
  Rect cr = ContentInView(*c, *v);
  Rect vr = v->rect();
  float hidden = cr.height - vr.height;
  if (hidden <= 0) return 1;
  return Clamp01((vr.y - cr.y) / hidden);
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
  auto* c = content.Get();
  auto* v = View();
  if (!c || !v) return;
  Rect cr = ContentInView(*c, *v);
  Rect vr = v->rect();
  float hidden = cr.height - vr.height;
  if (hidden <= 0) return;
  float wantMinY = vr.y - Clamp01(n) * hidden;
  MoveBy({0, (wantMinY - cr.y) * v->transform().lossyScale().y});
}

void ScrollRect::OnBeginDrag(PointerEventData&) {}
void ScrollRect::OnDrag(PointerEventData& e) { MoveBy(e.delta); }
void ScrollRect::OnEndDrag(PointerEventData&) {}
void ScrollRect::OnScroll(PointerEventData& e) {
  // A notch away from the player scrolls towards the top of the list.
  MoveBy({-e.scrollDelta.x * scrollSensitivity, -e.scrollDelta.y * scrollSensitivity});
}

}  // namespace engine
