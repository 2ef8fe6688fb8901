/*
 * Runs ParseRichText over a table of inputs and compares results as plain strings, so one literal
 * states the lines, runs, sizes and colours of a case. The parser gets white and size 30 as
 * defaults, Describe flattens what it returns, and Hex writes the colours. Two single tests cover
 * the mode that leaves tags in the text, and the stripping of tags.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace {

using engine::Color;
using engine::ParseRichText;

constexpr Color kWhite{1, 1, 1, 1};

struct Case {
  const char* name;
  const char* input;
  // Each line as "text|size|RRGGBB" runs joined by ";", lines joined by "/".
  const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string Hex(Color c) {
  // Adding 0.5 rounds to the nearest byte before the cast cuts the fraction: 201/255 may come back
  // as 200.99, which still prints as C9.
  auto b = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
  char buf[8];
  // Alpha is left out, so colourWithAlpha shows that eight digits are accepted but not what alpha
  // they give.
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", b(c.r), b(c.g), b(c.b));
  return buf;
}

std::string Describe(const std::vector<engine::TextLine>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Separators go before all but the first item, so a line without runs shows as two slashes in
    // a row, as in blankLine.
    if (i) out += "/";
    for (size_t k = 0; k < lines[i].runs.size(); ++k) {
      const auto& r = lines[i].runs[k];
      if (k) out += ";";
      out += r.text + "|" + std::to_string(r.size) + "|" + Hex(r.color);
    }
  }
  return out;
}

class RichTextCases : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextCases, ParsesIntoStyledRunsAndLines) {
  const Case& c = GetParam();
  EXPECT_EQ(Describe(ParseRichText(c.input, kWhite, 30)), c.expected) << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextCases,
    ::testing::Values(
        Case{"plain", "Gold 120", "Gold 120|30|FFFFFF"},
        Case{"colour", "<color=#78C9FF>Gem</color> x3", "Gem|30|78C9FF; x3|30|FFFFFF"},
        Case{"colourWithAlpha", "<color=#FF000080>a</color>", "a|30|FF0000"},
        Case{"namedColour", "<color=red>a</color>b", "a|30|FF0000;b|30|FFFFFF"},
        Case{"size", "x<size=45>120</size>", "x|30|FFFFFF;120|45|FFFFFF"},
        Case{"nested", "<color=#FFF600><size=33>A</size>B</color>", "A|33|FFF600;B|30|FFF600"},
        Case{"newline", "one\ntwo", "one|30|FFFFFF/two|30|FFFFFF"},
        Case{"brTag", "one<br>two", "one|30|FFFFFF/two|30|FFFFFF"},
        Case{"blankLine", "a\n\nb", "a|30|FFFFFF//b|30|FFFFFF"},
        Case{"colourAcrossLines", "<color=#FF0000>a\nb</color>c", "a|30|FF0000/b|30|FF0000;c|30|FFFFFF"},
        Case{"unknownTagStays", "<sprite=3>x", "<sprite=3>x|30|FFFFFF"},
        Case{"badColourStays", "<color=#12>x</color>", "<color=#12>x</color>|30|FFFFFF"},
        Case{"strayCloseStays", "a</color>", "a</color>|30|FFFFFF"},
        Case{"unclosedTagRunsToEnd", "<color=#00FF00>go", "go|30|00FF00"},
        Case{"lessThanSign", "1 < 2 and 3 > 2", "1 < 2 and 3 > 2|30|FFFFFF"},
        Case{"zeroSizeStays", "<size=0>a", "<size=0>a|30|FFFFFF"}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(RichText, PlainModeKeepsTagsAsText) {
  auto lines = ParseRichText("<color=#FF0000>a</color>", kWhite, 30, false);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].runs.size(), 1u);
  EXPECT_EQ(lines[0].runs[0].text, "<color=#FF0000>a</color>");
}

TEST(RichText, StripRemovesUnderstoodTagsOnly) {
  EXPECT_EQ(engine::StripRichText("<color=#FF0000>Lv.</color><size=40>3</size><br><x>"), "Lv.3\n<x>");
}

}  // namespace
