#pragma once
// Routines: C++20 coroutines owned by a component, the game's timed scripts.
//
//   engine::Routine Spawn::Delay() {
//     co_await engine::WaitForSeconds(1.5f);   // game time, scaled by the time scale
//     State_Finder(Game_State::Ready);
//   }
//   StartCoroutine(Delay());
//
// A routine runs at once up to its first wait, then resumes once per frame at
// the earliest, never in the frame it suspended. It is stopped (its frame
// destroyed, never resumed) when its owner is destroyed or its owner's object
// is deactivated, or by StopCoroutine / StopAllCoroutines.
//
// One rule for code inside a routine: no temporary with a destructor in a
// co_await expression (a std::string argument, a lambda capturing a
// shared_ptr). g++ 12 destroys such temporaries twice. Name the value in a
// local first; WaitUntil enforces this for its predicate.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class RoutineScheduler;
using RoutineId = uint64_t;

// What a suspended routine is waiting for.
struct RoutineWait {
  enum class Kind { NextFrame, GameTime, RealTime, Until, Child };
  Kind kind = Kind::NextFrame;
  double until = 0;               // GameTime / RealTime: resume when the clock reaches this
  std::function<bool()> predicate;  // Until
  RoutineId child = 0;            // Child: resume when that routine has finished
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    RoutineScheduler* scheduler = nullptr;  // set when started
    RoutineId id = 0;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using CoHandle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  // Hands the coroutine frame over to the scheduler.
  CoHandle Release() { return std::exchange(handle_, {}); }

  // `co_await OtherRoutine();` inside a routine runs the other one as a child
  // (same owner) and resumes when it has finished.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  explicit Routine(CoHandle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  CoHandle handle_;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child.Valid(); }
  bool await_suspend(CoHandle parent);
  void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// Awaitables. Each records the wait in the suspended routine's promise.
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) const;
  void await_resume() const noexcept {}
};

// `co_await WaitUntil([this] { return ready; });` resumes on the first frame
// the predicate holds.
//
// The predicate may capture only what needs no destructor (pointers,
// references, numbers): g++ 12 destroys the temporaries of a co_await
// expression twice, which corrupts a captured shared_ptr or string. Keep such
// state in a local of the routine and capture a pointer to it; the routine's
// frame keeps it alive across the wait.
template <class Predicate>
struct WaitUntilAwaiter {
  Predicate predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) const;
  void await_resume() const noexcept {}
};

template <class Predicate>
WaitUntilAwaiter<Predicate> WaitUntil(Predicate predicate) {
  static_assert(std::is_trivially_destructible_v<Predicate>,
                "capture only pointers, references or numbers in a WaitUntil predicate (see Routine.h)");
  return WaitUntilAwaiter<Predicate>{predicate};
}

template <class Predicate>
void WaitUntilAwaiter<Predicate>::await_suspend(Routine::CoHandle h) const {
  h.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0, predicate, 0};
}

}  // namespace engine
