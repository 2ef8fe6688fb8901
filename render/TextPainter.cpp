/*
 * Lays out rich text in a pixel box and draws it from cached textures. DrawText parses the text
 * into logical lines of runs, and SplitRun cuts each run into words and single-font pieces. Words
 * are then packed into lines no wider than the box. Measuring is finished before drawing starts,
 * because vertical alignment needs the total height. Sizes are in output pixels throughout.
 */
#include "render/TextPainter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RichText.h"
#include "render/FontLibrary.h"
#include "render/TextureCache.h"
#include "render/Utf8.h"

namespace render {
namespace {

struct Piece {
  TTF_Font* font = nullptr;
  std::string text;
  engine::Color color;
  int width = 0;
};

// The unit of wrapping: its pieces stay on one line even when they use different fonts.
struct Word {
  std::vector<Piece> pieces;
  int width = 0;
};

struct Line {
  std::vector<Piece> pieces;
  int width = 0;
  int height = 0;
  int ascent = 0;
};

// A missing font or an empty string measures 0.
int Measure(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (font && !s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, &h);
  return w;
}

// Splits a run into words (text up to and including the spaces after it; a
// CJK character is a word by itself), each cut into pieces by font face.
void SplitRun(const engine::TextRun& run, Face primary, int px, FontLibrary& fonts, std::vector<Word>& out) {
  const std::string& s = run.text;
  size_t i = 0;
  Word word;
  Face pieceFace = primary;
  std::string piece;
  bool wordHasSpace = false;
  auto closePiece = [&] {
    if (piece.empty()) return;
    TTF_Font* f = fonts.Get(pieceFace, px, run.bold);
    Piece p{f, piece, run.color, Measure(f, piece)};
    word.width += p.width;
    word.pieces.push_back(std::move(p));
    piece.clear();
  };
  auto closeWord = [&] {
    closePiece();
    if (!word.pieces.empty()) out.push_back(std::move(word));
    word = Word{};
    wordHasSpace = false;
  };
  while (i < s.size()) {
    size_t start = i;
    char32_t cp = NextCodePoint(s, i);
    bool space = cp == U' ' || cp == U'\t';
    // The break falls before the first character after a space, so "Hello world" gives "Hello "
    // and "world".
    if (!space && (wordHasSpace || BreaksAnywhere(cp))) closeWord();
    // A space stays in the current face, which avoids cutting a piece just for it.
    Face f = space ? pieceFace : fonts.FaceFor(cp, primary, px, run.bold);
    if (f != pieceFace) {
      // Must run before pieceFace changes, since closePiece picks the font from it.
      closePiece();
      pieceFace = f;
    }
    piece.append(s, start, i - start);
    if (space) wordHasSpace = true;
    if (BreaksAnywhere(cp)) wordHasSpace = true;  // the next character starts a new word
  }
  closeWord();
}

}  // namespace

void DrawText(SDL_Renderer* renderer, FontLibrary& fonts, TextureCache& cache, const std::string& text,
              const TextStyle& style, SDL_FRect box, float pixelsPerUnit) {
  if (text.empty() || style.color.a <= 0.0f || pixelsPerUnit <= 0.0f) return;
  const Face primary = FontLibrary::FaceForName(style.font.empty() ? engine::DefaultFont() : style.font);
  auto logical = engine::ParseRichText(text, style.color, style.fontSize, style.richText);
  // Without wrapping the limit is beyond any real width, so only the parsed line breaks remain.
  const float maxWidth = style.wrap ? box.w : 1e9f;
  const int basePx = std::max(1, static_cast<int>(std::lround(style.fontSize * pixelsPerUnit)));
  TTF_Font* baseFont = fonts.Get(primary, basePx, false);

  std::vector<Line> lines;
  for (const auto& l : logical) {
    std::vector<Word> words;
    for (const auto& run : l.runs) {
      int px = std::max(1, static_cast<int>(std::lround(run.size * pixelsPerUnit)));
      SplitRun(run, primary, px, fonts, words);
    }
    Line cur;
    auto finish = [&] {
      // An empty line takes its height from the base font, so blank lines still use space.
      if (cur.pieces.empty() && baseFont) {
        cur.height = TTF_FontLineSkip(baseFont);
        cur.ascent = TTF_FontAscent(baseFont);
      }
      for (const auto& p : cur.pieces) {
        cur.height = std::max(cur.height, TTF_FontLineSkip(p.font));
        cur.ascent = std::max(cur.ascent, TTF_FontAscent(p.font));
      }
      // Trailing spaces do not count for alignment.
      if (!cur.pieces.empty()) {
        Piece& last = cur.pieces.back();
        std::string trimmed = last.text;
        while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
        cur.width -= last.width - Measure(last.font, trimmed);
      }
      lines.push_back(std::move(cur));
      cur = Line{};
    };
    for (auto& w : words) {
      // A line never breaks before its first word, so a word wider than the box gets its own line
      // and sticks out.
      if (!cur.pieces.empty() && cur.width + w.width > maxWidth) finish();
      for (auto& p : w.pieces) {
        // Pieces without a font are dropped; they measured 0, so the width still adds up.
        if (p.font) cur.pieces.push_back(std::move(p));
      }
      cur.width += w.width;
    }
    finish();
  }

  float total = 0;
  for (const auto& l : lines) total += static_cast<float>(l.height) * style.lineSpacing;
  // The alignment value counts row by row in threes: 5 gives column 2 and row 1, so right-aligned
  // and vertically centred.
  int col = static_cast<int>(style.alignment) % 3;
  int row = static_cast<int>(style.alignment) / 3;
  float y = box.y + (row == 0 ? 0 : row == 1 ? (box.h - total) / 2 : box.h - total);
  for (const auto& l : lines) {
    float lw = static_cast<float>(l.width);
    float x = box.x + (col == 0 ? 0 : col == 1 ? (box.w - lw) / 2 : box.w - lw);
    for (const auto& p : l.pieces) {
      if (auto tex = cache.Text(p.font, p.text)) {
        auto to8 = [](float v) { return static_cast<Uint8>(std::lround(engine::Clamp01(v) * 255)); };
        // The cache is asked by font and text only, so the colour is applied here, before each
        // copy.
        SDL_SetTextureColorMod(tex->texture, to8(p.color.r), to8(p.color.g), to8(p.color.b));
        SDL_SetTextureAlphaMod(tex->texture, to8(p.color.a));
        // Aligns baselines: in a line with ascent 30, a piece with ascent 22 starts 8 pixels
        // lower.
        float top = y + static_cast<float>(l.ascent - TTF_FontAscent(p.font));
        SDL_FRect dst{x, top, static_cast<float>(tex->width), static_cast<float>(tex->height)};
        SDL_RenderCopyF(renderer, tex->texture, nullptr, &dst);
      }
      // Advances by the measured width even when no texture was available, so later pieces keep
      // their place.
      x += static_cast<float>(p.width);
    }
    y += static_cast<float>(l.height) * style.lineSpacing;
  }
}

}  // namespace render
