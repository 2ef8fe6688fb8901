#pragma once
// Runs a task on the main thread once some real time has passed, without a
// thread: the check is posted to the main-thread queue and posts itself again
// each frame until the time is up. The clock can be replaced (tests, or the
// game's unscaled time in headless runs). A loop that drains the queue until
// it is empty therefore runs until the time is up.
#include <chrono>
#include <functional>

#include "engine/MainThreadQueue.h"

namespace services {

using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;
SteadyClock RealSteadyClock();

void RunAfterRealTime(engine::MainThreadQueue& queue, const SteadyClock& clock, double seconds,
                      std::function<void()> task);

}  // namespace services
