#include "app/WindowRunner.h"

#include <iostream>

#include "app/GameServices.h"
#include "app/Hosts.h"
#include "app/ScriptDriver.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "render/MixerAudio.h"
#include "render/Window.h"

namespace app {

int RunWindow(const Options& options) {
  render::Window window;
  if (!window.Open("Idle RPG", options.width, options.height)) {
    std::cerr << "idle-rpg: " << window.error() << " (try --headless)\n";
    return 1;
  }
  std::string audioError;
  if (auto mixer = render::MixerAudioBackend::Open({IDLE_GENERATED_SOUND_DIR}, &audioError)) {
    engine::Audio::SetBackend(std::move(mixer));
  } else {
    engine::Debug::LogWarning("playing without sound: " + audioError);
  }
  int code = 0;
  {
    engine::World world;
    GameServices services(world, options);
    if (!StartWorld(world, options)) return 1;
    WindowHost host(world, window, options);
    if (!options.script.empty()) {
      host.SetFixedSteps(true);
      ScriptResult r = RunScriptFile(options.script, host, std::cout);
      if (r.exitCode != kScriptPassed) std::cerr << r.message << "\n";
      code = r.exitCode;
    } else {
      while ((options.seconds < 0 || world.clock().time < options.seconds) && !services.QuitRequested()) {
        if (!host.Frame()) break;
      }
    }
    if (code == 0 && !options.screenshot.empty()) {
      if (std::string e = host.Screenshot(options.screenshot); !e.empty()) {
        std::cerr << "idle-rpg: " << e << "\n";
        code = 1;
      }
    }
  }
  // Sounds stop before the mixer goes.
  engine::Audio::SetBackend(std::make_unique<engine::RecordingAudioBackend>());
  return code;
}

}  // namespace app
