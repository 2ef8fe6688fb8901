/*
 * Points the engine's static paths at a temporary folder before preferences are reloaded and the
 * world is built, and turns seconds into whole frames.
 */
#include "tests/support/HeadlessWorld.h"

#include <cmath>
#include <cstdlib>

#include "engine/Paths.h"
#include "engine/Preferences.h"

namespace testing_support {

HeadlessWorld::HeadlessWorld(float step) : userData_("idle-world"), step_(step) {
  engine::Paths::SetUserDataDir(userData_.path());
  if (const char* data = std::getenv("IDLE_DATA_DIR")) engine::Paths::SetDataDir(data);
  engine::Preferences::Reload();
  world_ = std::make_unique<engine::World>();
}

HeadlessWorld::~HeadlessWorld() {
  world_.reset();
  engine::Preferences::Reload();
}

void HeadlessWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_->Tick(step_);
}

void HeadlessWorld::RunSeconds(float seconds) {
  // Rounding keeps float error from losing a frame: 1.5 s at 1/60 give 90.
  Step(static_cast<int>(std::lround(seconds / step_)));
}

}  // namespace testing_support
