/*
 * Reads and sets the current world's clock; without a world, reads give fixed defaults (0, a time
 * scale of 1, a frame rate of -1) and writes are dropped.
 */
#include "engine/Time.h"

#include "engine/World.h"

namespace engine {
namespace {
const Clock* ClockOrNull() {
  World* w = World::Current();
  return w ? &w->clock() : nullptr;
}
}  // namespace

float Time::deltaTime() { auto* c = ClockOrNull(); return c ? c->deltaTime : 0.0f; }
float Time::unscaledDeltaTime() { auto* c = ClockOrNull(); return c ? c->unscaledDeltaTime : 0.0f; }
double Time::time() { auto* c = ClockOrNull(); return c ? c->time : 0.0; }
double Time::unscaledTime() { auto* c = ClockOrNull(); return c ? c->unscaledTime : 0.0; }
float Time::timeScale() { auto* c = ClockOrNull(); return c ? c->timeScale : 1.0f; }
int64_t Time::frameCount() { auto* c = ClockOrNull(); return c ? c->frameCount : 0; }
int Time::targetFrameRate() { auto* c = ClockOrNull(); return c ? c->targetFrameRate : -1; }

void Time::SetTimeScale(float scale) {
  // The new scale counts from the next Clock::Advance; this frame's deltaTime is already computed.
  // Zero stops game time while unscaled time runs on.
  if (World* w = World::Current()) w->clock().timeScale = scale < 0 ? 0 : scale;
}

void Time::SetTargetFrameRate(int fps) {
  if (World* w = World::Current()) w->clock().targetFrameRate = fps;
}

}  // namespace engine
