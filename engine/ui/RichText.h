#pragma once
// Splits a text into lines of styled runs. Tags that are not understood, and
// closing tags without an opening one, stay in the text as written, so a typo
// in a table shows instead of vanishing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct TextRun {
  std::string text;
  Color color;
  int size = 0;
  bool bold = false;
  bool italic = false;
  bool operator==(const TextRun&) const = default;
};

struct TextLine {
  std::vector<TextRun> runs;  // may be empty (a blank line)
};

std::vector<TextLine> ParseRichText(std::string_view text, Color baseColor, int baseSize, bool rich = true);
// The text with every understood tag removed and <br> as "\n".
std::string StripRichText(std::string_view text);

}  // namespace engine
