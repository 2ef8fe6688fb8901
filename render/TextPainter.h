#pragma once
// Lays out and draws a text widget's rich text inside a pixel box: styled runs,
// line breaks, word wrap (any character wraps in CJK scripts), alignment, and
// a per-character font fallback.
#include <SDL.h>

#include <string>

#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace render {

class FontLibrary;
class TextureCache;

struct TextStyle {
  std::string font;
  int fontSize = 36;                 // reference pixels
  engine::Color color;               // already multiplied by alpha groups
  engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
  bool richText = true;
  bool wrap = true;
  float lineSpacing = 1.0f;
};

// `pixelsPerUnit`: output pixels per reference pixel (window scale times the
// widget's scale).
void DrawText(SDL_Renderer* renderer, FontLibrary& fonts, TextureCache& cache, const std::string& text,
              const TextStyle& style, SDL_FRect box, float pixelsPerUnit);

}  // namespace render
