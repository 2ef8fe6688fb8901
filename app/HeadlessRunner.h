#pragma once
#include "app/CommandLine.h"

namespace app {

// Runs the game without a display for the requested game seconds, in fixed
// frames, as fast as the machine allows. Returns the process exit code.
int RunHeadless(const Options& options);

}  // namespace app
