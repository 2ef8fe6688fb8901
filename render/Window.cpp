/*
 * Opens the SDL window, turns its events into engine input and shows the frames the painter draws.
 * Open has to succeed first; without a painter, PumpEvents reports the window as closed and
 * Present does nothing. Pointer positions are scaled from window points to output pixels and
 * passed through the painter's ToScreen before they are queued. mouseDown_ lasts across calls, so
 * a release is sent only for a press that was seen.
 */
#include "render/Window.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "render/Painter.h"
#include "render/SdlLibraries.h"

namespace render {

// Defined here, where Painter is a complete type; the header only forward-declares it, which is
// not enough for the unique_ptr member.
Window::Window() = default;

Window::~Window() {
  // Reverse order of creation: the painter was given the renderer, and the renderer draws into the
  // window.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool Window::Open(const std::string& title, int width, int height) {
  if (!EnsureSdl(true, &error_)) return false;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = "cannot open a window: " + SdlError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without an accelerated renderer the software one is tried, and Open fails only when both are
  // refused.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error_ = "cannot draw into the window: " + SdlError();
    return false;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  painter_ = std::make_unique<Painter>(renderer_, w, h);
  return true;
}

bool Window::PumpEvents() {
  if (!painter_) return false;
  bool open = true;
  // Mouse coordinates are in window points; the renderer may have more pixels (high DPI).
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // An 800-point-wide window with 1600 output pixels gives sx = 2, so a click at x = 100 goes to
  // ToScreen as 200.
  const float sx = static_cast<float>(ow) / static_cast<float>(ww), sy = static_cast<float>(oh) / static_cast<float>(wh);
  auto at = [&](int x, int y) { return painter_->ToScreen(static_cast<float>(x) * sx, static_cast<float>(y) * sy); };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          mouseDown_ = true;
          engine::InputQueue::PointerDown(at(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        // A focus loss may already have ended the press; checking mouseDown_ keeps the later
        // button release from queuing a second PointerUp.
        if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
          mouseDown_ = false;
          engine::InputQueue::PointerUp(at(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        engine::InputQueue::PointerMove(at(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEWHEEL: {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        // preciseY carries fractions of a notch from smooth-scrolling devices; the whole-number y
        // is used when it is zero.
        float notches = e.wheel.preciseY != 0.0f ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
        // SDL reports a flipped direction when the system inverts scrolling, so the sign is turned
        // back to keep one meaning for the queue.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        engine::InputQueue::Wheel(notches, at(mx, my));
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Holding a key down queues a single KeyDown, because the repeats are dropped here.
        if (e.key.repeat) break;
        engine::KeyCode k = engine::KeyCode::None;
        switch (e.key.keysym.sym) {
          case SDLK_ESCAPE: case SDLK_AC_BACK: k = engine::KeyCode::Escape; break;
          case SDLK_RETURN: k = engine::KeyCode::Return; break;
          case SDLK_SPACE: k = engine::KeyCode::Space; break;
          case SDLK_BACKSPACE: k = engine::KeyCode::Backspace; break;
          case SDLK_TAB: k = engine::KeyCode::Tab; break;
          case SDLK_LEFT: k = engine::KeyCode::LeftArrow; break;
          case SDLK_RIGHT: k = engine::KeyCode::RightArrow; break;
          case SDLK_UP: k = engine::KeyCode::UpArrow; break;
          case SDLK_DOWN: k = engine::KeyCode::DownArrow; break;
          default: break;
        }
        if (k != engine::KeyCode::None) {
          engine::InputQueue::Push({e.type == SDL_KEYDOWN ? engine::InputEventType::KeyDown : engine::InputEventType::KeyUp,
                                    {}, {}, k});
        }
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
          // A drag that leaves the window ends where it left.
          mouseDown_ = false;
          int mx = 0, my = 0;
          // A focus event carries no position, so the last known mouse position is used for the
          // release.
          SDL_GetMouseState(&mx, &my);
          engine::InputQueue::PointerUp(at(mx, my));
        }
        break;
      default:
        break;
    }
  }
  return open;
}

void Window::Present(engine::World& world) {
  if (!painter_) return;
  int w = 0, h = 0;
  // Read again for each frame, since resizing the window changes the output size the painter must
  // fit.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  painter_->SetOutputSize(w, h);
  painter_->DrawFrame(world);
  SDL_RenderPresent(renderer_);
}

}  // namespace render
