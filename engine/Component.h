#pragma once
// The base of every behaviour attached to a scene object.
//
// Lifecycle, as the game relies on it:
//   Awake      once, when the component first exists on an active object
//              (deferred until the object is first activated; for templates
//              and scenes, after the whole tree has been built);
//   OnEnable   after Awake, and whenever it becomes enabled and active again;
//   Start      once, before its first Update, never during the code that
//              created it (at the start of the next frame);
//   Update / LateUpdate   every frame while enabled and active;
//   OnDisable  when disabled, deactivated or destroyed while enabled;
//   OnDestroy  once, when destroyed (only if Awake ran).
// Routines and delayed calls by name are owned by the component and die with it.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/Lifetime.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Expires when this component is destroyed; give it to anything that calls back later.
  LifeToken lifeToken() const { return anchor_; }
  const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

  // --- Routines -------------------------------------------------------------
  // Runs the routine now up to its first wait. Refused (returns 0, logs a
  // warning) when the object is inactive, as a deactivated object runs nothing.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // --- Delayed calls by method name -----------------------------------------
  // A component names the methods it allows to be called late (BindInvoke in
  // its constructor or Awake); Invoke("InvokeReady", 1.5f) then calls it after
  // 1.5 s of game time. Calls run in due-time order, ties in call order.
  void BindInvoke(const std::string& name, std::function<void()> method);
  void Invoke(const std::string& name, float delaySeconds);
  void InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;
  // Used by the scheduler; false when no method has that name.
  bool CallBoundMethod(const std::string& name);

  // A readable name for logs: "Object/Path:TypeName".
  std::string DebugName() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  friend struct LifecycleCalls;

  GameObject* owner_ = nullptr;
  std::shared_ptr<Anchor> anchor_;
  std::map<std::string, std::function<void()>> boundMethods_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroying_ = false;
  bool inBuildQueue_ = false;
  bool released_ = false;  // OnDestroy has run and the world has let go of it
  // Set once a routine or delayed call was ever owned, so that destroying the
  // many components that never had one skips the scheduler scans.
  bool hadRoutine_ = false;
  bool hadInvoke_ = false;
  size_t registryIndex_ = 0;
};

}  // namespace engine
