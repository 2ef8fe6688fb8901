#pragma once
// Background work (database, HTTP, downloads) posts its completions here; the
// world drains the queue at the start of every frame, on the main thread, so
// game state is only ever touched from the main thread.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  using Task = std::function<void()>;

  // Safe from any thread.
  void Post(Task task);
  // Runs every task posted before the call, in posting order; tasks posted
  // while draining wait for the next call. Returns how many ran.
  int Drain();
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Task> tasks_;
};

}  // namespace engine
