#pragma once
// The executable's top level: parse flags, set up folders, run the world in a
// window or headless.
namespace app {

int Main(int argc, char** argv);

}  // namespace app
