#pragma once
// The platform services of one run: the local stand-ins, built from the
// settings once the world (and its main-thread queue) exists, and handed to
// the game. Declare it after the world so it goes first: it waits for the
// database's queued writes and the HTTP requests in flight.
#include <memory>

#include "app/CommandLine.h"

namespace engine {
class World;
}
namespace services {
struct ServiceSet;
}

namespace app {

class GameServices {
 public:
  GameServices(engine::World& world, const Options& options);
  ~GameServices();
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  // The game asked to quit (an account answer, a quit button).
  bool QuitRequested() const;

 private:
  std::unique_ptr<services::ServiceSet> set_;
};

}  // namespace app
