#pragma once
// Splits a text at a separator the way the tables and saves expect: every
// separator splits, empty pieces included ("a||b" gives three pieces, "" one).
#include <string>
#include <string_view>
#include <vector>

class Text_Split {
 public:
  static std::vector<std::string> Split(std::string_view text, char separator);
};
