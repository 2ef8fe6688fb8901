#pragma once
// The executable's flags. Parsing never exits: it returns the options or a
// message that names the bad flag or value.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {
class Settings;
}

namespace app {

struct Options {
  bool help = false;
  bool headless = false;
  double seconds = -1;       // game seconds to run; < 0: until the window closes (headless: 10)
  std::optional<uint64_t> seed;
  std::string dataDir;       // empty: the built-in packaged data
  std::string userDataDir;   // empty: the user's data folder
  float step = 1.0f / 60.0f; // fixed frame step of a headless run
  std::string screenshot;    // PNG written from the last frame
  std::string script;        // input steps to run (app/SCRIPTS.md)
  std::string scene;         // a registered scene to load instead of the title
  int width = 540;           // window size; screenshots use it too when given
  int height = 960;
  bool sizeGiven = false;
  std::string dumpNode;      // print this stored database node as JSON and exit
  // The service settings after the settings file, the environment and every
  // --set flag (filled by the app, not by the parser).
  std::shared_ptr<services::Settings> settings;
};

struct ParseResult {
  Options options;
  std::string error;  // empty on success
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
