/*
 * Runs the world without a window, either through a script or for a fixed number of frames, then
 * takes the screenshot and prints totals. A script decides its own length, so --seconds has no
 * effect on it. A failed script skips the screenshot and keeps its own exit code.
 */
#include "app/HeadlessRunner.h"

#include <cmath>
#include <iostream>

#include "app/GameServices.h"
#include "app/Hosts.h"
#include "app/ScriptDriver.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace app {

int RunHeadless(const Options& options) {
  engine::World world;
  GameServices services(world, options);
  if (!StartWorld(world, options)) return 1;
  HeadlessHost host(world, options);
  int code = 0;
  if (!options.script.empty()) {
    ScriptResult r = RunScriptFile(options.script, host, std::cout);
    if (r.exitCode != kScriptPassed) std::cerr << r.message << "\n";
    code = r.exitCode;
  } else {
    const double seconds = options.seconds < 0 ? 10.0 : options.seconds;
    // Rounded, not cut off: the float 1/60 is slightly too large, so 10 seconds give about
    // 599.99997, which must count as 600 frames.
    const auto frames = static_cast<int64_t>(std::llround(seconds / options.step));
    for (int64_t i = 0; i < frames && !services.QuitRequested(); ++i) host.Frame();
  }
  if (code == 0 && !options.screenshot.empty()) {
    if (std::string e = host.Screenshot(options.screenshot); !e.empty()) {
      std::cerr << "idle-rpg: " << e << "\n";
      code = 1;
    }
  }
  std::cout << "frames: " << world.clock().frameCount << "\n"
            << "game seconds: " << world.clock().time << "\n"
            << "errors logged: " << engine::Debug::ErrorCount() << "\n";
  return code;
}

}  // namespace app
