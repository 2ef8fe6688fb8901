#pragma once
// Multicast events. Raising is safe while handlers subscribe or unsubscribe:
// a handler removed during a raise is not called afterwards, one added during
// a raise is called from the next raise on.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
  void Disconnect() {
    if (auto a = alive_.lock()) *a = false;
    alive_.reset();
  }
  bool Connected() const {
    auto a = alive_.lock();
    return a && *a;
  }

 private:
  std::weak_ptr<bool> alive_;
};

// Disconnects when it goes out of scope; keep one in the subscriber.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : c_(std::move(c)) {}  // NOLINT: adopting a connection is the point
  ScopedConnection(ScopedConnection&& o) noexcept : c_(std::move(o.c_)) { o.c_ = {}; }
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      c_.Disconnect();
      c_ = std::move(o.c_);
      o.c_ = {};
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { c_.Disconnect(); }
  void Disconnect() { c_.Disconnect(); }

 private:
  Connection c_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Connection Subscribe(Handler handler) {
    auto alive = std::make_shared<bool>(true);
    state_->slots.push_back(Slot{alive, std::move(handler)});
    return Connection(alive);
  }

  void Raise(Args... args) {
    // Keeps the state alive even if a handler destroys the event's owner.
    auto state = state_;
    ++state->depth;
    const size_t count = state->slots.size();
    for (size_t i = 0; i < count; ++i) {
      Slot& slot = state->slots[i];
      if (!*slot.alive) continue;
      Handler h = slot.handler;  // copy: the vector may grow during the call
      h(args...);
    }
    if (--state->depth == 0) {
      auto& s = state->slots;
      s.erase(std::remove_if(s.begin(), s.end(), [](const Slot& x) { return !*x.alive; }), s.end());
    }
  }

  void Clear() {
    for (auto& s : state_->slots) *s.alive = false;
    if (state_->depth == 0) state_->slots.clear();
  }
  size_t HandlerCount() const {
    size_t n = 0;
    for (const auto& s : state_->slots) n += *s.alive ? 1 : 0;
    return n;
  }

 private:
  struct Slot {
    std::shared_ptr<bool> alive;
    Handler handler;
  };
  struct State {
    std::vector<Slot> slots;
    int depth = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
