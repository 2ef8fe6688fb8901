#pragma once
// The game's uniform random generator, seedable for tests and replays.
// Ranges follow the engine's rules: real numbers include both ends, whole
// numbers exclude the top.
#include <cstdint>

#include "engine/Math.h"

namespace engine {

class Random {
 public:
  static void InitState(uint64_t seed);
  // A real number in [min, max]; the bounds may come in either order.
  static float Range(float min, float max);
  // A whole number in [min, max); min when max <= min.
  static int Range(int min, int max);
  // A real number in [0, 1].
  static float value();
  // A point inside (or on) the unit circle.
  static Vec2 insideUnitCircle();
};

}  // namespace engine
