#pragma once
// World-space drawing: sprites, lines and trails, seen through Camera::main().
// Drawn below every canvas, by sortingOrder (ties: tree order).
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  Sprite sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
  float pixelsPerUnit = 100.0f;
  // World size before the transform's scale: the sprite's pixels / pixelsPerUnit.
  Vec2 WorldSize() const;
};

class LineRenderer : public Component {
 public:
  bool useWorldSpace = true;  // false: points are local to the transform
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  int sortingOrder = 0;

  int positionCount() const { return static_cast<int>(points_.size()); }
  // Growing keeps the old points and adds zeros; shrinking drops the last ones.
  void SetPositionCount(int count);
  void SetPosition(int index, Vec3 p);  // out of range: ignored
  Vec3 GetPosition(int index) const;    // out of range: zero
  void SetPositions(std::vector<Vec3> points) { points_ = std::move(points); }
  const std::vector<Vec3>& positions() const { return points_; }
  // The points in world space.
  std::vector<Vec3> WorldPositions() const;

 private:
  std::vector<Vec3> points_;
};

// Leaves a fading line behind its object: a point is added whenever the
// object has moved minVertexDistance, and points older than `time` seconds
// (game time) drop off.
class TrailRenderer : public Component {
 public:
  float time = 1.0f;
  float minVertexDistance = 0.1f;
  float startWidth = 0.2f;
  float endWidth = 0.0f;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  bool emitting = true;
  int sortingOrder = 0;

  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  // Oldest first, in world space.
  std::vector<Vec3> WorldPositions() const;

 protected:
  void LateUpdate() override;

 private:
  struct Point {
    Vec3 position;
    double born;
  };
  std::vector<Point> points_;
};

}  // namespace engine
