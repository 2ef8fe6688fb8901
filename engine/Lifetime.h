#pragma once
// A lifetime token lets work that finishes later (a database read, an ad, an
// HTTP answer) reach its caller only while that caller still exists. Every
// scene object and component hands out one (LifeToken()); it expires when the
// object is destroyed.
#include <memory>
#include <utility>

namespace engine {

using LifeToken = std::weak_ptr<const void>;

// A token that never expires, for callers that live for the whole run.
inline LifeToken ForeverToken() {
  static const std::shared_ptr<const int> forever = std::make_shared<const int>(0);
  return forever;
}

// Wraps `fn` so that calling the result does nothing once `token` has expired.
template <class F>
auto Guarded(LifeToken token, F fn) {
  return [token = std::move(token), fn = std::move(fn)](auto&&... args) mutable {
    if (token.expired()) return;
    fn(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine
