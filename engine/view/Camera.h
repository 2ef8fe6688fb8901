#pragma once
// The orthographic camera that shows the world. The screen is the 1080x1920
// reference screen (x right, y up, origin lower left); orthographicSize is half
// the visible height in world units, and the visible width follows the aspect.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

  // The first enabled camera on an active object, in the order they were
  // enabled; nullptr when none is.
  static Camera* main();

  float aspect() const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // z of the result is the camera's plane (0 for a 2D game).
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
