#pragma once
// Drains a main-thread queue the way the world does each frame, until the
// answer a test waits for has arrived (or a few seconds have passed).
#include <chrono>
#include <functional>
#include <thread>

#include "engine/MainThreadQueue.h"

namespace services_test {

inline bool DrainUntil(engine::MainThreadQueue& queue, const std::function<bool()>& done, double seconds = 10) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (queue.Drain() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace services_test
