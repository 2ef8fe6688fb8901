#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

Component::Component() : anchor_(std::make_shared<Anchor>()) { anchor_->component = this; }

Component::~Component() { anchor_->component = nullptr; }

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (!owner_ || !awoken_ || !owner_->activeInHierarchy()) return;
  World& w = owner_->world();
  if (value) {
    w.EnableComponent(this);
  } else {
    w.DisableComponent(this);
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

RoutineId Component::StartCoroutine(Routine routine) {
  if (!owner_ || !owner_->activeInHierarchy() || destroying_) {
    Debug::LogWarning("a routine could not start because its object is inactive: " + DebugName());
    return 0;
  }
  hadRoutine_ = true;
  return owner_->world().routines().Start(std::move(routine), this);
}

void Component::StopCoroutine(RoutineId id) {
  if (owner_ && id != 0) owner_->world().routines().Stop(id);
}

void Component::StopAllCoroutines() {
  if (owner_) owner_->world().routines().StopOwnedBy(this);
}

void Component::BindInvoke(const std::string& name, std::function<void()> method) {
  boundMethods_[name] = std::move(method);
}

void Component::Invoke(const std::string& name, float delaySeconds) {
  InvokeRepeating(name, delaySeconds, -1);
}

void Component::InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds) {
  if (!boundMethods_.contains(name)) {
    Debug::LogError("no method named '" + name + "' can be invoked on " + DebugName());
    return;
  }
  if (!owner_ || destroying_) return;
  hadInvoke_ = true;
  owner_->world().ScheduleInvoke(this, name, delaySeconds, repeatSeconds);
}

void Component::CancelInvoke(const std::string& name) {
  if (owner_) owner_->world().CancelInvokes(this, &name);
}

void Component::CancelInvoke() {
  if (owner_) owner_->world().CancelInvokes(this, nullptr);
}

bool Component::IsInvoking(const std::string& name) const {
  return owner_ && owner_->world().HasInvoke(this, &name);
}

bool Component::IsInvoking() const { return owner_ && owner_->world().HasInvoke(this, nullptr); }

bool Component::CallBoundMethod(const std::string& name) {
  auto it = boundMethods_.find(name);
  if (it == boundMethods_.end()) return false;
  auto method = it->second;  // copy: the method may rebind itself
  method();
  return true;
}

std::string Component::DebugName() const {
  int status = 0;
  const char* mangled = typeid(*this).name();
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
  std::string type = status == 0 && demangled ? demangled.get() : mangled;
  return (owner_ ? owner_->Path() : std::string("<detached>")) + ":" + type;
}

}  // namespace engine
