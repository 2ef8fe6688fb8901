#pragma once
// Game time. The world's clock is driven from outside (the app's loop or a
// test's fixed steps); the game reads it through the static Time facade.
#include <cstdint>

namespace engine {

struct Clock {
  double time = 0;           // scaled seconds since start
  double unscaledTime = 0;   // real seconds since start
  float deltaTime = 0;       // scaled seconds of the current frame
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  int64_t frameCount = 0;
  int targetFrameRate = -1;  // -1: as the platform likes (the app decides)

  // Starts a new frame of `realDelta` seconds.
  void Advance(float realDelta) {
    unscaledDeltaTime = realDelta;
    deltaTime = realDelta * timeScale;
    time += deltaTime;
    unscaledTime += realDelta;
    ++frameCount;
  }
};

// The current world's clock (see World::Current). Safe to call before a world
// exists: it reads as a stopped clock.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup() { return unscaledTime(); }
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are refused (clamped to 0)
  static int64_t frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
