/*
 * Delays a task by polling a clock from the main-thread queue: a shared waiter reposts its own
 * check until the due time, then runs the task once.
 */
#include "services/RealTimeWait.h"

#include <memory>

namespace services {

SteadyClock RealSteadyClock() {
  return [] { return std::chrono::steady_clock::now(); };
}

namespace {

struct Waiter : std::enable_shared_from_this<Waiter> {
  engine::MainThreadQueue& queue;
  SteadyClock clock;
  std::chrono::steady_clock::time_point due;
  std::function<void()> task;

  Waiter(engine::MainThreadQueue& q, SteadyClock c, std::chrono::steady_clock::time_point d, std::function<void()> t)
      : queue(q), clock(std::move(c)), due(d), task(std::move(t)) {}

  void Check() {
    if (clock() >= due) {
      task();
      return;
    }
    // The posted lambda holds the only lasting reference, so the waiter is freed after its final
    // check.
    queue.Post([self = shared_from_this()] { self->Check(); });
  }
};

}  // namespace

void RunAfterRealTime(engine::MainThreadQueue& queue, const SteadyClock& clock, double seconds,
                      std::function<void()> task) {
  // Zero, negative or NaN seconds become 0; the task still waits for the first posted check.
  auto due = clock() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(seconds > 0 ? seconds : 0));
  auto waiter = std::make_shared<Waiter>(queue, clock, due, std::move(task));
  queue.Post([waiter] { waiter->Check(); });
}

}  // namespace services
