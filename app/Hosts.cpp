/*
 * Starts a world and advances it one frame at a time, with or without a window. Both hosts tick
 * the world first and lay out the UI after it; only the window host reads events and sleeps to
 * keep pace.
 */
#include "app/Hosts.h"

#include <algorithm>
#include <iostream>
#include <thread>

#include "app/DemoScenes.h"
#include "app/GameBoot.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "render/Offscreen.h"
#include "render/Window.h"

namespace app {

bool StartWorld(engine::World& world, const Options& options) {
  engine::Input::Reset();
  engine::EventSystem::Reset();
  RegisterDemoScenes(world);
  BootGame(world);
  // Loaded after BootGame, so the game's own scenes are registered by now and can be named as
  // well.
  if (!options.scene.empty() && !world.scenes().LoadScene(options.scene)) {
    std::cerr << "idle-rpg: no scene named '" << options.scene << "'\n";
    return false;
  }
  return true;
}

std::string TakeScreenshot(engine::World& world, const Options& options, const std::string& file) {
  int w = options.sizeGiven ? options.width : 720;
  int h = options.sizeGiven ? options.height : 1280;
  return render::SaveScreenshot(world, file, w, h);
}

bool HeadlessHost::Frame() {
  world_.Tick(options_.step);
  // Nothing is drawn here, so the layout that drawing would bring has to be asked for.
  engine::PrepareUi(world_);
  return true;
}

float WindowHost::step() const {
  int fps = engine::Time::targetFrameRate();
  return fps > 0 ? 1.0f / static_cast<float>(fps) : 1.0f / 60.0f;
}

bool WindowHost::Frame() {
  if (!window_.PumpEvents()) return false;
  const float dt = step();
  auto tickAt = std::chrono::steady_clock::now();
  float elapsed = std::chrono::duration<float>(tickAt - lastTick_).count();
  lastTick_ = tickAt;
  world_.Tick(fixed_ ? dt : std::min(elapsed, 0.1f));
  window_.Present(world_);  // lays the UI out as it draws
  auto due = last_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(dt));
  auto now = std::chrono::steady_clock::now();
  if (due > now) std::this_thread::sleep_until(due);
  // Limits the debt after a stall. A frame one second late sets last_ to 0.1 s ago, so at 60
  // frames per second only about six frames run without sleep, not sixty.
  last_ = std::max(due, now - std::chrono::milliseconds(100));
  return true;
}

}  // namespace app
