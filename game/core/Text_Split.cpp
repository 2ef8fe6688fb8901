/*
 * Cuts a text into owned copies of its pieces.
 */
#include "game/core/Text_Split.h"

std::vector<std::string> Text_Split::Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  // The loop runs one step past the end to close the last piece: "a|" gives "a" and "".
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}
