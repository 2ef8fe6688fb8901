#pragma once
// The rectangle of a UI object inside its parent's rectangle.
//
// Units are pixels of the 1080x1920 reference canvas (x right, y up). A canvas
// root covers the whole reference screen, so a UI object's world position
// (Transform::position) is its pivot point in screen pixels. Outside a canvas
// (world-space text) the rectangle is in the parent's local units.
//
// The object's Transform stays the one source of position for everything that
// moves it (tweens, SetPosition): anchoredPosition is the local position seen
// from the anchor reference point, and is kept in step both ways. When a parent
// changes size, children keep their anchored position (their local position
// follows at the next Sync, which drawing and hit testing run every frame).
#include <array>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  // Anchors and pivot are fractions of the parent's rectangle / of this one.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 s);
  // Edges relative to the anchors: lower-left and upper-right.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to all four parent edges with zero offsets: fills the parent.
  void Stretch();
  void SetAnchors(Vec2 min, Vec2 max);

  Vec2 size() const;
  // The rectangle in local space (origin at the pivot).
  Rect rect() const;
  // Lower-left, upper-left, upper-right, lower-right, in world (screen) space.
  std::array<Vec3, 4> GetWorldCorners() const;
  // The screen point in this rectangle's local space (origin at the pivot).
  Vec2 ScreenToLocal(Vec2 screen) const;
  bool ContainsScreenPoint(Vec2 screen) const;

  // Re-derives the transform's local position from the anchored position (or
  // the anchored position from a transform that was moved from outside).
  void Sync() const;
  // Sync for this rectangle and every rectangle above it (for world-space queries).
  void SyncChain() const;

  static RectTransform* Of(const GameObject& object);

 private:
  Vec2 ParentSize() const;
  Vec2 ParentMin() const;
  Vec2 AnchorReference() const;

  mutable Vec2 anchored_;
  mutable Vec2 written_;
  mutable bool synced_ = false;
  Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
