#pragma once
// The game's desktop window: portrait, resizable, the reference screen scaled
// into it. The mouse stands in for a finger (left button = touch), the wheel
// for a two-finger pinch, Escape for the device's back key. Everything it
// reads goes into engine::InputQueue.
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class World;
}

namespace render {

class Painter;

class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False (and error()) when there is no display or SDL cannot make a window.
  bool Open(const std::string& title, int width, int height);
  const std::string& error() const { return error_; }

  // Feeds this frame's events to the input queue; false once the window was closed.
  bool PumpEvents();
  void Present(engine::World& world);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  std::string error_;
  bool mouseDown_ = false;
};

}  // namespace render
