#pragma once
// A text on a canvas. With richText on, the text may carry <color=#RRGGBB>
// (or #RRGGBBAA, or a colour name), <size=N>, <b>, <i> and their closing tags;
// "\n" and <br> break lines. Lines also wrap at the rectangle's width.
//
// `font` names the font: a font resource ("Font/NotoSansJP") or the name that
// FontForLanguage gives for a language. Empty: the default font.
//
// A text outside any canvas is a world-space text (a damage number): it is
// drawn through the camera, centred on its object, over the world sprites;
// there fontSize and the rectangle count hundredths of a world unit.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
 public:
  std::string text;
  std::string font;
  int fontSize = 36;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool wrap = true;          // false: lines run past the right edge
  float lineSpacing = 1.0f;  // multiple of the font's line height
};

// Font names for the seven languages. Takes the game's own language codes
// ("kr", "en", "jp", "zh-chs", "zh-cht", "fr", "vn") and the standard ones
// ("ko", "ja", "zh-Hans", "zh-Hant", "vi"); anything else gets the Latin font.
std::string FontForLanguage(const std::string& languageCode);
// The font of texts whose font is empty; "Font/Latin" until set.
const std::string& DefaultFont();
void SetDefaultFont(std::string font);

}  // namespace engine
