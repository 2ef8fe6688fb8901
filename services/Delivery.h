#pragma once
// Every service answers its caller the same way: the answer is posted to the
// main-thread queue and runs there only while the caller's lifetime token is
// still alive. A caller that lives for the whole run passes
// engine::ForeverToken(); an empty token never receives anything.
#include <functional>
#include <utility>

#include "engine/Lifetime.h"
#include "engine/MainThreadQueue.h"

namespace services {

inline void PostGuarded(engine::MainThreadQueue& queue, engine::LifeToken token,
                        std::function<void()> fn) {
  queue.Post([token = std::move(token), fn = std::move(fn)] {
    if (!token.expired() && fn) fn();
  });
}

}  // namespace services
