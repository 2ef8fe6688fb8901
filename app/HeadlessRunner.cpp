#include "app/HeadlessRunner.h"

#include <cmath>
#include <iostream>

#include "app/GameBoot.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace app {

int RunHeadless(const Options& options) {
  engine::World world;
  BootGame(world);
  const double seconds = options.seconds < 0 ? 10.0 : options.seconds;
  const auto frames = static_cast<int64_t>(std::llround(seconds / options.step));
  for (int64_t i = 0; i < frames; ++i) world.Tick(options.step);
  std::cout << "frames: " << world.clock().frameCount << "\n"
            << "game seconds: " << world.clock().time << "\n"
            << "errors logged: " << engine::Debug::ErrorCount() << "\n";
  return 0;
}

}  // namespace app
