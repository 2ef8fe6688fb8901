/*
 * Keeps the points of lines and trails and works out the unscaled size of sprites; no drawing
 * happens here. A line's points are set by index and turned into world space on request, while a
 * trail gathers its own world-space points in LateUpdate and drops them by age.
 */
#include "engine/view/Renderers.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

Vec2 SpriteRenderer::WorldSize() const {
  Vec2 px = sprite.NativeSize();
  // Zero or a negative value falls back to 100, which avoids a division by zero: 200 pixels then
  // become 2 units.
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  return px / ppu;
}

void LineRenderer::SetPositionCount(int count) { points_.resize(static_cast<size_t>(count < 0 ? 0 : count)); }

void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index < 0 || index >= positionCount()) return;
  points_[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return points_[static_cast<size_t>(index)];
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return points_;
  std::vector<Vec3> out;
  out.reserve(points_.size());
  for (const Vec3& p : points_) out.push_back(transform().TransformPoint(p));
  return out;
}

void TrailRenderer::LateUpdate() {
  double now = Time::time();
  // Expiry comes before the emitting check, so a trail that has stopped emitting still shrinks
  // away.
  std::erase_if(points_, [&](const Point& p) { return now - p.born > time; });
  if (!emitting) return;
  Vec3 here = transform().position();
  if (points_.empty() || Vec3::Distance(points_.back().position, here) >= minVertexDistance) {
    points_.push_back({here, now});
  }
}

std::vector<Vec3> TrailRenderer::WorldPositions() const {
  std::vector<Vec3> out;
  out.reserve(points_.size() + 1);
  for (const auto& p : points_) out.push_back(p.position);
  return out;
}

}  // namespace engine
