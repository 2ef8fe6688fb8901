#pragma once
// The listener list of a button, slider or toggle. Listeners are called in the
// order they were added. Changing the list from inside a listener is safe: a
// listener removed during Invoke is not called afterwards; one added during
// Invoke is first called by the next Invoke.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using ListenerId = uint64_t;

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId AddListener(Listener listener) {
    auto slot = std::make_shared<Slot>(Slot{++lastId_, std::move(listener), true});
    slots_.push_back(slot);
    return slot->id;
  }
  void RemoveListener(ListenerId id) {
    for (auto& s : slots_) {
      if (s->id == id) s->alive = false;
    }
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& s : slots_) s->alive = false;
    Compact();
  }
  // Removes every listener and adds this one.
  ListenerId ReplaceListeners(Listener listener) {
    RemoveAllListeners();
    return AddListener(std::move(listener));
  }
  void Invoke(Args... args) {
    auto snapshot = slots_;  // keeps each slot alive through its own call
    ++depth_;
    for (auto& s : snapshot) {
      if (s->alive) s->listener(args...);
    }
    --depth_;
    Compact();
  }
  size_t ListenerCount() const {
    size_t n = 0;
    for (const auto& s : slots_) n += s->alive ? 1 : 0;
    return n;
  }

 private:
  struct Slot {
    ListenerId id;
    Listener listener;
    bool alive;
  };
  void Compact() {
    if (depth_ > 0) return;
    std::erase_if(slots_, [](const auto& s) { return !s->alive; });
  }
  std::vector<std::shared_ptr<Slot>> slots_;
  ListenerId lastId_ = 0;
  int depth_ = 0;
};

}  // namespace engine
