/*
 * Opens fonts on first use and picks a face for each character. Get caches by face, size and
 * boldness; FaceFor asks it for the primary face first and then for the others in kFallbackOrder
 * until one has the glyph. The library owns the fonts it hands out, so callers must not close
 * them.
 */
#include "render/FontLibrary.h"

#include <SDL_ttf.h>

#include <array>

#include "engine/Log.h"

namespace render {
namespace {

// kFiles must follow the order of the Face enum, because Get uses the enum value as the index.
struct FaceFile {
  const char* regular;
  const char* bold;
  int index;
};

constexpr const char* kCjkRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// Face indexes inside the Noto Sans CJK collection: JP 0, KR 1, SC 2, TC 3.
constexpr std::array<FaceFile, static_cast<size_t>(Face::Count)> kFiles{{
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0},
    {kCjkRegular, kCjkBold, 1},
    {kCjkRegular, kCjkBold, 0},
    {kCjkRegular, kCjkBold, 2},
    {kCjkRegular, kCjkBold, 3},
}};

constexpr std::array<Face, 5> kFallbackOrder{Face::Latin, Face::Korean, Face::Japanese, Face::SimplifiedChinese,
                                             Face::TraditionalChinese};

}  // namespace

FontLibrary::~FontLibrary() {
  // Closing needs SDL_ttf still running, so the library has to be destroyed before TTF_Quit.
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
}

Face FontLibrary::FaceForName(const std::string& n) {
  auto has = [&](const char* s) { return n.find(s) != std::string::npos; };
  // The first match wins: a name holding both "SC" and "KR" gives simplified Chinese.
  if (has("SC")) return Face::SimplifiedChinese;
  if (has("TC") || has("Tc")) return Face::TraditionalChinese;
  if (has("JP")) return Face::Japanese;
  if (has("KR") || has("BMJUA")) return Face::Korean;
  return Face::Latin;
}

TTF_Font* FontLibrary::Get(Face face, int pixelSize, bool bold) {
  if (pixelSize < 1) pixelSize = 1;
  auto key = std::make_tuple(face, pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const FaceFile& f = kFiles[static_cast<size_t>(face)];
  TTF_Font* font = TTF_OpenFontIndex(bold ? f.bold : f.regular, pixelSize, f.index);
  // A missing bold file falls back to the regular one.
  if (!font && bold) font = TTF_OpenFontIndex(f.regular, pixelSize, f.index);
  // Reported once per face and boldness, whatever the size.
  if (!font && !missingReported_[{face, bold}]) {
    missingReported_[{face, bold}] = true;
    engine::Debug::LogError(std::string("font missing: ") + f.regular + " (" + TTF_GetError() + ")");
  }
  // A failed open is cached as null too, so the file is not tried again for this key.
  fonts_[key] = font;
  return font;
}

Face FontLibrary::FaceFor(char32_t cp, Face primary, int pixelSize, bool bold) {
  // ASCII and the replacement character stay with the primary face without a glyph test, provided
  // it opens.
  if (cp < 0x80 || cp == U'\uFFFD') {
    if (Get(primary, pixelSize, bold)) return primary;
  }
  if (TTF_Font* p = Get(primary, pixelSize, bold); p && TTF_GlyphIsProvided32(p, static_cast<Uint32>(cp))) return primary;
  for (Face f : kFallbackOrder) {
    if (f == primary) continue;
    if (TTF_Font* font = Get(f, pixelSize, bold); font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) return f;
  }
  // No face has the glyph, so the primary one is kept.
  return primary;
}

}  // namespace render
