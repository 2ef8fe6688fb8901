#pragma once
// The input-script language (app/SCRIPTS.md): one step per line. Parsing
// reads the whole file first, so a malformed line stops the run before any
// step has been played.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Math.h"

namespace app {

// A point on the screen, or an object whose centre is the point.
struct ScriptTarget {
  std::optional<engine::Vec2> point;
  std::string path;
};

enum class StepKind { Tap, Drag, Back, Wheel, WaitGame, WaitReal, Frames, Screenshot, ExpectText };

struct ScriptStep {
  int line = 0;
  StepKind kind = StepKind::Frames;
  ScriptTarget from;   // tap, drag, wheel
  ScriptTarget to;     // drag
  double amount = 0;   // seconds, frames, wheel notches
  std::string text;    // screenshot file, expected text
  std::string source;  // the line as written, for messages
};

struct ScriptParseError {
  int line = 0;
  std::string message;
};

std::variant<std::vector<ScriptStep>, ScriptParseError> ParseScript(std::string_view text);

}  // namespace app
