/*
 * Derives UI rectangles from anchors, pivot and size delta, and keeps the anchored position in
 * step with the transform's local position. Sizes are not cached: each query works them out again
 * through the parents. Positions are stored and reconciled by Sync, so world-space queries go
 * through SyncChain first, which settles the outermost rectangle before those inside it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::Of(const GameObject& object) { return object.GetComponent<RectTransform>(); }

Vec2 RectTransform::ParentSize() const {
  GameObject* parent = gameObject().parentObject();
  // A canvas root spans the screen; any other root (a world-space text) has
  // no rectangle around it, so its anchored position is its position.
  if (!parent) return GetComponent<Canvas>() ? Vec2{kReferenceWidth, kReferenceHeight} : Vec2{};
  if (auto* rt = Of(*parent)) return rt->size();
  return {};
}

// Local space has its origin at the parent's pivot, so this corner is usually negative: a 400 wide
// parent with a centred pivot starts at x = -200.
Vec2 RectTransform::ParentMin() const {
  GameObject* parent = gameObject().parentObject();
  if (!parent) return {};
  if (auto* rt = Of(*parent)) {
    Rect r = rt->rect();
    return {r.x, r.y};
  }
  return {};
}

// Picks the point between the two anchors that matches this rectangle's pivot. In a 400 wide
// parent starting at -200, anchors 0 and 1 with pivot 0.5 give -200 + 400 * 0.5 = 0.
Vec2 RectTransform::AnchorReference() const {
  Vec2 ps = ParentSize();
  Vec2 pm = ParentMin();
  return {pm.x + ps.x * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
          pm.y + ps.y * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
}

// written_ holds the last local position stored from here. If the transform still has it, the
// anchored position rules and the transform follows a changed parent or anchor; if not, the
// transform rules. Only x and y take part, so z is left alone.
void RectTransform::Sync() const {
  Vec3& lp = transform().localPosition;
  const Vec2 ref = AnchorReference();
  if (!synced_ || lp.x != written_.x || lp.y != written_.y) {
    // First sight, or moved from outside (a tween, SetPosition): it stays where it was put.
    anchored_ = Vec2{lp.x, lp.y} - ref;
  } else {
    lp.x = ref.x + anchored_.x;
    lp.y = ref.y + anchored_.y;
  }
  written_ = {lp.x, lp.y};
  synced_ = true;
}

Vec2 RectTransform::anchoredPosition() const {
  Sync();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  // This also marks the rectangle as synced. Otherwise the next Sync would take it for a first
  // sight and derive the anchored position from the transform, even if the parent had changed size
  // since.
  Sync();
  anchored_ = p;
  Vec3& lp = transform().localPosition;
  const Vec2 ref = AnchorReference();
  lp.x = ref.x + p.x;
  lp.y = ref.y + p.y;
  written_ = {lp.x, lp.y};
}

void RectTransform::SetSizeDelta(Vec2 s) { sizeDelta_ = s; }

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Vec2{sizeDelta_.x * pivot.x, sizeDelta_.y * pivot.y}; }
Vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vec2{sizeDelta_.x * (1 - pivot.x), sizeDelta_.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
  // Moves the lower-left corner and keeps the upper-right one. With size 100 and pivot 0.5,
  // raising the left edge by 20 gives size 80 and moves the pivot by 10, so the right edge stays
  // at 10 + 40 = 50.
  Vec2 offset = v - offsetMin();
  sizeDelta_ = sizeDelta_ - offset;
  SetAnchoredPosition(anchoredPosition() + Vec2{offset.x * (1 - pivot.x), offset.y * (1 - pivot.y)});
}

void RectTransform::SetOffsetMax(Vec2 v) {
  // The mirror case: the lower-left corner stays, so the pivot moves by its own fraction of the
  // growth.
  Vec2 offset = v - offsetMax();
  sizeDelta_ = sizeDelta_ + offset;
  SetAnchoredPosition(anchoredPosition() + Vec2{offset.x * pivot.x, offset.y * pivot.y});
}

// Solves the formula of size() for the size delta. A width of 300 between anchors 0 and 1 in a
// 1000 wide parent needs 300 - 1000 = -700.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
  Vec2 ps = ParentSize();
  if (axis == Axis::Horizontal) {
    sizeDelta_.x = s - ps.x * (anchorMax.x - anchorMin.x);
  } else {
    sizeDelta_.y = s - ps.y * (anchorMax.y - anchorMin.y);
  }
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // Read before the anchors change, because it is measured from the old reference point. The same
  // offset is then applied to the new one, so the object moves when the two points differ.
  Vec2 keep = anchoredPosition();
  anchorMin = min;
  anchorMax = max;
  SetAnchoredPosition(keep);
}

void RectTransform::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  sizeDelta_ = {};
  SetAnchoredPosition({});
}

Vec2 RectTransform::size() const {
  Vec2 ps = ParentSize();
  return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta_.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::SyncChain() const {
  if (GameObject* parent = gameObject().parentObject()) {
    if (auto* rt = Of(*parent)) rt->SyncChain();
  }
  Sync();
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  SyncChain();
  Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
          t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  SyncChain();
  return transform().InverseTransformPoint({screen.x, screen.y, 0}).xy();
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec3 s = transform().lossyScale();
  // A zero scale flattens the rectangle and leaves no inverse for turning the screen point into a
  // local one.
  if (s.x == 0.0f || s.y == 0.0f) return false;
  return rect().Contains(ScreenToLocal(screen));
}

}  // namespace engine
