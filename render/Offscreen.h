#pragma once
// Draws a world without any display: the SDL software renderer on a memory
// surface, which can be saved as PNG or read pixel by pixel.
#include <memory>
#include <optional>
#include <string>

#include "engine/Math.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {
class World;
}

namespace render {

class Painter;

class OffscreenRenderer {
 public:
  // Check ok() after construction; error() says why it failed.
  OffscreenRenderer(int width, int height);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool ok() const { return painter_ != nullptr; }
  const std::string& error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }

  void Render(engine::World& world);
  // Writes the last rendered frame; false (and error()) when it cannot.
  bool SavePng(const std::string& file);
  // The colour of an output pixel (0..1 per channel); nullopt outside the image.
  std::optional<engine::Color> Pixel(int x, int y) const;
  Painter* painter() { return painter_.get(); }

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  std::string error_;
};

// Renders the world once and saves it: the app's --screenshot and the script's
// screenshot step. Returns an empty string on success, else the reason.
std::string SaveScreenshot(engine::World& world, const std::string& file, int width, int height);

}  // namespace render
