/*
 * Checks the script language read by ParseScript, which returns either the list of steps or an
 * error with a line and a message. Well-formed text goes through Steps, which unwraps the list.
 * Malformed scripts form a table of cases, run through one parameterized test that looks at the
 * error side.
 */
#include <gtest/gtest.h>

#include "app/ScriptParser.h"

namespace {

using app::ParseScript;
using app::ScriptParseError;
using app::ScriptStep;
using app::StepKind;

// Reports a parse error as a test failure and returns an empty list, so the caller must check the
// size before it indexes into the result.
std::vector<ScriptStep> Steps(const std::string& text) {
  auto r = ParseScript(text);
  if (auto* e = std::get_if<ScriptParseError>(&r)) {
    ADD_FAILURE() << "line " << e->line << ": " << e->message;
    return {};
  }
  return std::get<std::vector<ScriptStep>>(r);
}

TEST(ScriptParser, ReadsEveryStepKind) {
  auto s = Steps(
      "# a comment\n"
      "\n"
      "tap Canvas/Shop\n"
      "tap 100 200.5\n"
      "tap \"Canvas/Fill Area\"\n"
      "drag 10 20 Canvas/Target 0.5\n"
      "back\n"
      "wheel -2 540 960\n"
      "wait 1.5\n"
      "wait-real 0\n"
      "frames 10\n"
      "screenshot out/shot.png\n"
      "expect-text Canvas/Gold/Text 1.2A  <color=#FF0000>x</color>\n"
      "expect-text \"Canvas/My Label\" two\\nlines\n"
      "expect-text Canvas/Empty\n");
  ASSERT_EQ(s.size(), 13u);
  EXPECT_EQ(s[0].kind, StepKind::Tap);
  EXPECT_EQ(s[0].line, 3);
  EXPECT_EQ(s[0].from.path, "Canvas/Shop");
  EXPECT_EQ(s[1].from.point, (engine::Vec2{100, 200.5f}));
  EXPECT_EQ(s[2].from.path, "Canvas/Fill Area");
  EXPECT_EQ(s[3].kind, StepKind::Drag);
  EXPECT_EQ(s[3].from.point, (engine::Vec2{10, 20}));
  EXPECT_EQ(s[3].to.path, "Canvas/Target");
  // The same field carries the number of other kinds of step too: -2 for the wheel, 10 for the
  // frames.
  EXPECT_DOUBLE_EQ(s[3].amount, 0.5);
  EXPECT_EQ(s[4].kind, StepKind::Back);
  EXPECT_DOUBLE_EQ(s[5].amount, -2);
  EXPECT_EQ(s[6].kind, StepKind::WaitGame);
  EXPECT_EQ(s[7].kind, StepKind::WaitReal);
  EXPECT_DOUBLE_EQ(s[8].amount, 10);
  EXPECT_EQ(s[9].text, "out/shot.png");
  EXPECT_EQ(s[10].text, "1.2A  <color=#FF0000>x</color>") << "the rest of the line, spaces and all";
  EXPECT_EQ(s[11].from.path, "Canvas/My Label");
  // The script holds a backslash and an "n" here, and the parser turns the two characters into one
  // line feed.
  EXPECT_EQ(s[11].text, "two\nlines");
  EXPECT_EQ(s[12].text, "");
}

// A malformed script, the line its error must name, counted from 1, and a piece of text the
// message must contain.
struct Bad {
  const char* script;
  int line;
  const char* says;
};

// GoogleTest finds this by argument-dependent lookup and shows the script for a case; without it
// the struct would print as raw bytes.
void PrintTo(const Bad& b, std::ostream* os) { *os << b.script; }

class MalformedScripts : public ::testing::TestWithParam<Bad> {};

TEST_P(MalformedScripts, NameTheLineAndTheProblem) {
  auto r = ParseScript(GetParam().script);
  auto* e = std::get_if<ScriptParseError>(&r);
  ASSERT_NE(e, nullptr) << GetParam().script;
  EXPECT_EQ(e->line, GetParam().line);
  EXPECT_NE(e->message.find(GetParam().says), std::string::npos) << e->message;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedScripts,
    ::testing::Values(Bad{"tap A\njump 3\n", 2, "unknown step 'jump'"}, Bad{"tap\n", 1, "tap needs"},
                      Bad{"tap 100\n", 1, "tap needs"}, Bad{"wait\n", 1, "wait needs"},
                      Bad{"wait -1\n", 1, "at least 0"}, Bad{"wait soon\n", 1, "must be a number"},
                      Bad{"frames 0\n", 1, "whole number"}, Bad{"frames 2.5\n", 1, "whole number"},
                      Bad{"drag 1 2\n", 1, "drag needs"}, Bad{"drag A B 0\n", 1, "above 0"},
                      Bad{"back now\n", 1, "unexpected 'now'"}, Bad{"screenshot\n", 1, "one file"},
                      Bad{"tap \"Canvas/open\n", 1, "quote"}, Bad{"expect-text\n", 1, "object path"},
                      Bad{"\n\n# ok\nwheel\n", 4, "notches"}));

}  // namespace
