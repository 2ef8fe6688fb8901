#include "app/App.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"

#ifndef IDLE_DEFAULT_DATA_DIR
#define IDLE_DEFAULT_DATA_DIR "data"
#endif

namespace app {
namespace {

bool PrepareFolders(const Options& o) {
  std::filesystem::path data = o.dataDir.empty() ? std::filesystem::path(IDLE_DEFAULT_DATA_DIR)
                                                 : std::filesystem::path(o.dataDir);
  std::error_code ec;
  if (!std::filesystem::is_directory(data, ec)) {
    std::cerr << "idle-rpg: data folder not found: " << data.string() << "\n";
    return false;
  }
  engine::Paths::SetDataDir(data);
  std::filesystem::path user = o.userDataDir.empty() ? engine::Paths::DefaultUserDataDir()
                                                     : std::filesystem::path(o.userDataDir);
  std::filesystem::create_directories(user, ec);
  if (!std::filesystem::is_directory(user, ec)) {
    std::cerr << "idle-rpg: cannot create the user data folder: " << user.string() << "\n";
    return false;
  }
  engine::Paths::SetUserDataDir(user);
  engine::Debug::SetLogFile((user / "log.txt").string());
  return true;
}

}  // namespace

int Main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "idle-rpg: " << parsed.error << "\n";
    return 2;
  }
  const Options& o = parsed.options;
  if (o.help) {
    std::cout << UsageText();
    return 0;
  }
  if (!PrepareFolders(o)) return 1;
  if (o.seed) engine::Random::InitState(*o.seed);

  if (o.headless) return RunHeadless(o);
  return RunWindow(o);
}

}  // namespace app
