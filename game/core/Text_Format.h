#pragma once
// Fills the numbered placeholders of a text from the tables: "{0}" takes the
// first argument, "{1}" the second; "{{" and "}}" stand for single braces.
// A text authored with stray braces or a placeholder without an argument is
// shown as written instead of failing.
#include <string>
#include <string_view>
#include <vector>

class Text_Format {
 public:
  static std::string Format(std::string_view format, const std::vector<std::string>& args);
};
