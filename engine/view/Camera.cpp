/*
 * Converts points between world, viewport (0 to 1 across the view) and the fixed reference screen,
 * and keeps the list from which main() picks a camera. OnEnable and OnDisable maintain that list
 * as handles, so that dead entries can be recognised and dropped. Screen conversions go through
 * the viewport ones, which keeps the orthographic maths in one pair of methods.
 */
#include "engine/view/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
std::vector<Handle<Camera>>& Enabled() {
  static std::vector<Handle<Camera>> cams;
  return cams;
}
}  // namespace

void Camera::OnEnable() { Enabled().push_back(Handle<Camera>::Of(this)); }

void Camera::OnDisable() {
  auto& v = Enabled();
  std::erase_if(v, [this](const Handle<Camera>& h) { return !h || h.Get() == this; });
}

Camera* Camera::main() {
  auto& v = Enabled();
  std::erase_if(v, [](const Handle<Camera>& h) { return !h; });
  for (auto& h : v) {
    if (h->isActiveAndEnabled()) return h.Get();
  }
  return nullptr;
}

float Camera::aspect() const { return kReferenceWidth / kReferenceHeight; }

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
  Vec3 c = transform().position();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  // A size of zero makes halfW zero too, so the centre is returned instead of dividing by zero.
  // With size 5 and aspect 0.5625, halfW is 2.8125, and a point 2.8125 right of the camera gives x
  // = 1.
  if (halfH == 0) return {0.5f, 0.5f, 0};
  return {(w.x - c.x) / (2 * halfW) + 0.5f, (w.y - c.y) / (2 * halfH) + 0.5f, w.z - c.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  Vec3 c = transform().position();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  return {c.x + (v.x - 0.5f) * 2 * halfW, c.y + (v.y - 0.5f) * 2 * halfH, 0};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
  Vec3 v = WorldToViewportPoint(w);
  return {v.x * kReferenceWidth, v.y * kReferenceHeight, v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const { return {s.x / kReferenceWidth, s.y / kReferenceHeight, s.z}; }

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

}  // namespace engine
