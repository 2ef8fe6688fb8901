/*
 * Copies a text in one pass from left to right and swaps numbered placeholders for arguments.
 * Inserted arguments are not scanned again, so braces inside them stay as they are.
 */
#include "game/core/Text_Format.h"

#include "engine/NumberText.h"

std::string Text_Format::Format(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    // Doubled braces are tested before placeholders, so "{{0}}" prints "{0}" and not the first
    // argument.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out.push_back(c);
      i += 2;
      continue;
    }
    if (c == '{') {
      const size_t close = format.find('}', i + 1);
      if (close != std::string_view::npos) {
        auto index = engine::ParseInt(format.substr(i + 1, close - i - 1));
        // With two arguments "{1}" is replaced, but "{2}" fails here and its brace is copied like
        // any other character.
        if (index && *index >= 0 && static_cast<size_t>(*index) < args.size()) {
          out += args[static_cast<size_t>(*index)];
          i = close + 1;
          continue;
        }
      }
    }
    out.push_back(c);
    ++i;
  }
  return out;
}
