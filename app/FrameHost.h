#pragma once
// What the script driver needs from whoever owns the world: run one frame
// (headless: a fixed step; window: a step shown on screen) and take a picture.
#include <string>

namespace engine {
class World;
}

namespace app {

class FrameHost {
 public:
  virtual ~FrameHost() = default;
  virtual engine::World& world() = 0;
  // Runs one frame; false when the run must stop (the window was closed).
  virtual bool Frame() = 0;
  // Real seconds one frame takes.
  virtual float step() const = 0;
  // Writes a PNG of the current frame; empty on success, else the reason.
  virtual std::string Screenshot(const std::string& file) = 0;
};

}  // namespace app
