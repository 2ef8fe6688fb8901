#pragma once
#include "app/CommandLine.h"

namespace app {

// Plays the game in a portrait window until it is closed (or --seconds of game
// time have passed), with SDL_mixer sound. Runs --script in the window when
// given. Returns the process exit code.
int RunWindow(const Options& options);

}  // namespace app
