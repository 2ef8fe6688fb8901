/*
 * Turns the command line into one run of the program and its exit code. The --set flags are taken
 * out first; then the other flags are parsed, the folders fixed and the settings loaded, and
 * control goes to the node dump, the headless run or the window. A failure on the way prints to
 * stderr and ends the run there, with 2 for bad flags or settings and 1 for a missing folder.
 */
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
#include "services/DumpNode.h"
#include "services/Settings.h"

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
  // Success is judged by the folder check that follows and not by ec, so a folder that already
  // exists passes.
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
  // ParseCommandLine has no branch for --set and would report it as an unknown flag, so these must
  // come out first.
  services::SetFlagParse setFlags = services::ParseSetFlags(args);
  if (!setFlags.errors.empty()) {
    for (const auto& e : setFlags.errors) std::cerr << "idle-rpg: " << e.ToString() << "\n";
    return 2;
  }
  ParseResult parsed = ParseCommandLine(setFlags.remaining);
  if (!parsed.error.empty()) {
    std::cerr << "idle-rpg: " << parsed.error << "\n";
    return 2;
  }
  Options& o = parsed.options;
  if (o.help) {
    std::cout << UsageText();
    return 0;
  }
  if (!PrepareFolders(o)) return 1;
  if (o.seed) engine::Random::InitState(*o.seed);

  // DataDir() is set by PrepareFolders, so this load cannot move above it.
  services::SettingsLoad settings = services::LoadSettings(engine::Paths::DataDir() / "settings.json",
                                                           services::CurrentEnvironment(), setFlags.assignments);
  if (!settings.Ok()) {
    std::cerr << "idle-rpg: bad settings:\n" << settings.ErrorText() << "\n";
    return 2;
  }
  o.settings = std::make_shared<services::Settings>(std::move(*settings.settings));
  if (!o.dumpNode.empty()) return services::DumpNodeCommand(o.dumpNode, std::cout, std::cerr);

  if (o.headless) return RunHeadless(o);
  return RunWindow(o);
}

}  // namespace app
