/*
 * Maps language codes to font names and holds the one default font name shared by the whole
 * process.
 */
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Built on first use, so static initialisers elsewhere can already call DefaultFont.
std::string& DefaultFontName() {
  static std::string name = "Font/Latin";
  return name;
}
}  // namespace

std::string FontForLanguage(const std::string& code) {
  if (code == "kr" || code == "ko") return "Font/NotoSansKR";
  if (code == "jp" || code == "ja") return "Font/NotoSansJP";
  if (code == "zh-chs" || code == "zh-Hans" || code == "zh-CN") return "Font/NotoSansSC";
  if (code == "zh-cht" || code == "zh-Hant" || code == "zh-TW") return "Font/NotoSansTC";
  return "Font/Latin";
}

const std::string& DefaultFont() { return DefaultFontName(); }
void SetDefaultFont(std::string font) { DefaultFontName() = std::move(font); }

}  // namespace engine
