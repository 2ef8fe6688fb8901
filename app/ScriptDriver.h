#pragma once
// Plays an input script (ScriptParser.h) against a running world.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/ScriptParser.h"

namespace app {

class FrameHost;

// Exit codes of a script run.
constexpr int kScriptPassed = 0;
constexpr int kScriptFailed = 1;     // an expectation or a step failed
constexpr int kScriptMalformed = 2;  // a line could not be read

struct ScriptResult {
  int exitCode = kScriptPassed;
  int line = 0;         // the failing line, 0 when none
  std::string message;  // "<file>:<line>: ..." on failure
};

ScriptResult RunScript(const std::vector<ScriptStep>& steps, FrameHost& host, const std::string& scriptName,
                       std::ostream& log);
// Reads, parses and runs a script file.
ScriptResult RunScriptFile(const std::string& file, FrameHost& host, std::ostream& log);

}  // namespace app
