#pragma once
// The two ways a world runs: headless in fixed frames, or in the window. Both
// feed the script driver through FrameHost.
#include <chrono>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/FrameHost.h"

namespace render {
class Window;
}

namespace app {

// Registers the extra scenes, boots the game and loads --scene when given.
// False (with a message on stderr) when that scene does not exist.
bool StartWorld(engine::World& world, const Options& options);
// Screenshot size: --size when given, else 720x1280.
std::string TakeScreenshot(engine::World& world, const Options& options, const std::string& file);

class HeadlessHost : public FrameHost {
 public:
  HeadlessHost(engine::World& world, const Options& options) : world_(world), options_(options) {}
  engine::World& world() override { return world_; }
  bool Frame() override;
  float step() const override { return options_.step; }
  std::string Screenshot(const std::string& file) override { return TakeScreenshot(world_, options_, file); }

 private:
  engine::World& world_;
  const Options& options_;
};

class WindowHost : public FrameHost {
 public:
  WindowHost(engine::World& world, render::Window& window, const Options& options)
      : world_(world), window_(window), options_(options) {}
  engine::World& world() override { return world_; }
  // One frame, shown and paced to the target frame rate. With fixedSteps (a
  // script) every frame advances the same step; otherwise by the real time
  // that passed (at most 0.1 s, so a stall does not jump the game ahead).
  bool Frame() override;
  void SetFixedSteps(bool on) { fixed_ = on; }
  float step() const override;
  std::string Screenshot(const std::string& file) override { return TakeScreenshot(world_, options_, file); }

 private:
  engine::World& world_;
  render::Window& window_;
  const Options& options_;
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastTick_ = std::chrono::steady_clock::now();
  bool fixed_ = false;
};

}  // namespace app
