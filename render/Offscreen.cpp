/*
 * Renders a world into an RGBA surface in memory and hands the result out as a PNG or as single
 * pixels. The constructor builds a chain of surface, software renderer and painter, and stops at
 * the first failure with the reason in error_. A null painter_ is therefore what marks a failed
 * set-up. SaveScreenshot runs the whole sequence once: construct, check ok(), Render, SavePng.
 */
#include "render/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "render/Painter.h"
#include "render/SdlLibraries.h"

namespace render {

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
    error_ = "image size out of range";
    return;
  }
  if (!EnsureSdl(false, &error_)) return;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    error_ = "cannot make an image surface: " + SdlError();
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    error_ = "cannot make a software renderer: " + SdlError();
    return;
  }
  painter_ = std::make_unique<Painter>(renderer_, width, height);
}

OffscreenRenderer::~OffscreenRenderer() {
  // Torn down in reverse order of creation: the painter uses the renderer, and the renderer draws
  // into the surface.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Render(engine::World& world) {
  if (!painter_) return;
  painter_->DrawFrame(world);
  SDL_RenderPresent(renderer_);
}

bool OffscreenRenderer::SavePng(const std::string& file) {
  if (!surface_) return false;
  std::error_code ec;
  auto parent = std::filesystem::path(file).parent_path();
  // The error code is not examined here; if the folder is missing, the write below fails and
  // reports it.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  // Written beside the target and renamed over it, so a failed write never
  // leaves a truncated picture behind.
  std::string partial = file + ".partial";
  if (IMG_SavePNG(surface_, partial.c_str()) != 0) {
    error_ = "cannot write " + file + ": " + IMG_GetError();
    std::filesystem::remove(partial, ec);
    return false;
  }
  std::filesystem::rename(partial, file, ec);
  if (ec) {
    error_ = "cannot write " + file + ": " + ec.message();
    std::filesystem::remove(partial, ec);
    return false;
  }
  return true;
}

std::optional<engine::Color> OffscreenRenderer::Pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
  // Rows are pitch bytes apart, which can be more than width * 4. Row 0 is the top of the picture.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 value = 0;
  SDL_memcpy(&value, row + x * 4, 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
  return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::string SaveScreenshot(engine::World& world, const std::string& file, int width, int height) {
  OffscreenRenderer off(width, height);
  if (!off.ok()) return off.error();
  off.Render(world);
  if (!off.SavePng(file)) return off.error();
  return {};
}

}  // namespace render
