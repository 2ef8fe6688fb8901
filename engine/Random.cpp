#include "engine/Random.h"

#include <cmath>
#include <mutex>
#include <random>

namespace engine {
namespace {

struct Generator {
  std::mutex mutex;
  std::mt19937_64 engine{0x1d1e5eedULL};
};

Generator& Gen() {
  static Generator g;
  return g;
}

uint64_t Next() {
  Generator& g = Gen();
  std::lock_guard lock(g.mutex);
  return g.engine();
}

// 53 random bits spread over [0, 1], both ends reachable.
double UnitInclusive() {
  constexpr double kTop = static_cast<double>((uint64_t{1} << 53) - 1);
  return static_cast<double>(Next() >> 11) / kTop;
}

}  // namespace

void Random::InitState(uint64_t seed) {
  Generator& g = Gen();
  std::lock_guard lock(g.mutex);
  g.engine.seed(seed);
}

float Random::Range(float min, float max) {
  double v = static_cast<double>(min) + (static_cast<double>(max) - min) * UnitInclusive();
  return static_cast<float>(v);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do {
    r = Next();
  } while (r >= limit);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

float Random::value() { return static_cast<float>(UnitInclusive()); }

Vec2 Random::insideUnitCircle() {
  for (;;) {
    float x = Range(-1.0f, 1.0f);
    float y = Range(-1.0f, 1.0f);
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

}  // namespace engine
