#pragma once
// Draws one frame of a world onto an SDL renderer: the world through the main
// camera (sprites, lines, trails), then every canvas (images and texts). The
// 1080x1920 reference screen is scaled to fit the output, centred, with bars
// on the sides that do not match the portrait shape.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class World;
class Image;
class Text;
class Camera;
}  // namespace engine

namespace render {

class FontLibrary;
class TextureCache;

class Painter {
 public:
  Painter(SDL_Renderer* renderer, int outputWidth, int outputHeight);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void SetOutputSize(int width, int height);
  void DrawFrame(engine::World& world);

  // Output pixel of a reference-screen point, and back (for mouse input).
  SDL_FPoint ToPixels(engine::Vec2 screen) const;
  engine::Vec2 ToScreen(float px, float py) const;
  float scale() const { return scale_; }

 private:
  struct Vertex {
    engine::Vec2 screen;  // reference-screen point
    engine::Vec2 uv;
  };
  void Fan(const std::vector<Vertex>& fan, engine::Color color, SDL_Texture* texture);
  void DrawImage(const engine::Image& image);
  void DrawUiText(const engine::Text& text);
  void DrawWorldObjects(engine::World& world, const engine::Camera& camera);
  void DrawWorldText(const engine::Text& text, engine::Vec2 screenCentre, float unitsToScreen);
  void DrawPlaceholder(const std::string& name, const std::vector<Vertex>& quad, engine::Color tint,
                       float labelPixelsPerUnit, float boxWidth, float boxHeight, bool panelLike);
  void SetClip(const std::optional<engine::Rect>& clip);

  SDL_Renderer* renderer_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextureCache> cache_;
  int width_ = 0, height_ = 0;
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
};

}  // namespace render
