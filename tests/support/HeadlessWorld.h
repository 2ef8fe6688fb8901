#pragma once
// A world for tests: its own user data folder, the packaged data, fixed frames.
#include <memory>

#include "engine/World.h"
#include "tests/support/TempDir.h"

namespace testing_support {

class HeadlessWorld {
 public:
  explicit HeadlessWorld(float step = 1.0f / 60.0f);
  ~HeadlessWorld();

  engine::World& world() { return *world_; }
  const std::filesystem::path& userData() const { return userData_.path(); }
  // Runs n frames of the fixed step.
  void Step(int frames = 1);
  // Runs frames until `seconds` of real time have passed.
  void RunSeconds(float seconds);
  float step() const { return step_; }

 private:
  TempDir userData_;
  float step_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support
