#pragma once
// Weak handles to scene objects and components. A handle never dangles: once
// its target has been destroyed, Get() returns nullptr. Keep handles, not raw
// pointers, in anything that lives across frames.
#include <memory>
#include <type_traits>

namespace engine {

class GameObject;
class Component;

// Shared between a target and every handle to it; the target owns the only
// strong reference, so handles expire exactly when the target is deleted.
struct Anchor {
  GameObject* object = nullptr;
  Component* component = nullptr;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: a null handle reads naturally as nullptr
  // Handle::Of(ptr) for any live object or component (nullptr gives a null handle).
  static Handle Of(T* target);

  T* Get() const {
    auto a = anchor_.lock();
    if (!a) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(a->component);
    } else {
      return static_cast<T*>(a->object);
    }
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() { anchor_.reset(); }
  bool operator==(const Handle& o) const { return Get() == o.Get(); }

  template <class U>
  Handle<U> As() const;  // checked downcast; null when the target is not a U

 private:
  template <class>
  friend class Handle;
  std::weak_ptr<Anchor> anchor_;
};

}  // namespace engine
