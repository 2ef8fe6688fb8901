#pragma once
// The world: every scene object, the clock, routines, delayed calls, scenes,
// templates and the main-thread queue of one run. Exactly one world exists at
// a time (World::Current); the app or a test owns it and drives it with Tick.
//
// One frame (Tick):
//   1. the clock advances; 2. main-thread completions run; 3. Start for new
//   components; 4. Update; 5. delayed calls that are due; 6. routines that
//   are due; 7. LateUpdate; 8. delayed destroys that are due; 9. objects
//   destroyed this frame are removed; 10. scene changes take effect.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MainThreadQueue.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Time.h"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The live world, or nullptr when none exists.
  static World* Current();

  void Tick(float realDeltaSeconds);

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  SceneManager& scenes() { return scenes_; }
  Templates& templates() { return templates_; }
  MainThreadQueue& mainQueue() { return mainQueue_; }
  RoutineScheduler& routines() { return routines_; }

  // A new object under `parent`, or a root of the scene being built (else the
  // active scene) when parent is null.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Makes a copy of a registered template under `parent`; nullptr (and an
  // error in the log) when no template has that path.
  GameObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr);
  GameObject* Instantiate(const std::string& templatePath, Vec3 position, Transform* parent = nullptr);

  // Marks for destruction at the end of this frame, or after `delay` seconds of game time.
  void Destroy(GameObject* object, float delaySeconds = 0);
  void Destroy(Component* component, float delaySeconds = 0);
  // Destroys now. Only for teardown code that owns the moment (scene unloads, tests).
  void DestroyImmediate(GameObject* object);

  // Moves a root object into the persistent scene, out of reach of scene changes.
  void DontDestroyOnLoad(GameObject* object);

  // Root objects of the active and the persistent scene, in creation order.
  std::vector<GameObject*> RootObjects() const;
  // An active object by name, or by "Root/Child" path from a root.
  GameObject* Find(std::string_view nameOrPath) const;
  // Any object (active or not) by its full path from a root.
  GameObject* FindByPath(std::string_view path) const;

  // Building: while a build is open, new components wait to be woken until the
  // outermost build closes. Templates and scene builders use this.
  void BeginBuild();
  void EndBuild();

  // Counts, for leak checks and the HUD's debug line.
  size_t ObjectCount() const;
  size_t ComponentCount() const;

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;
  friend class Transform;

  struct DelayedCall {
    std::weak_ptr<Anchor> owner;
    Component* component = nullptr;
    std::string name;
    float repeat = -1;
    int64_t scheduledFrame = 0;
  };
  struct DelayedDestroy {
    std::weak_ptr<Anchor> target;
    bool isComponent = false;
  };
  using DueKey = std::pair<double, uint64_t>;  // (game time due, call order)

  GameObject* InstantiateAt(const std::string& templatePath, Transform* parent, std::optional<Vec3> position);
  void RegisterComponent(Component* c);
  void WakeComponent(Component* c);  // Awake + OnEnable + Start queue, as the object allows
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void QueueStart(Component* c);
  void RunStarts();
  void RunUpdates(bool late);
  void RunDelayedCalls();
  void RunDelayedDestroys();
  void FlushDestroyed();
  void DestroyTree(GameObject* object);      // lifecycle calls for a whole subtree
  void ReleaseComponent(Component* c);       // drop from registries before deletion
  void RemoveDestroyedComponents(GameObject* object);
  Scene& TargetSceneForNewRoots();
  std::vector<std::unique_ptr<GameObject>>& RootListOf(GameObject* object);
  void UnloadActiveScene();
  void BuildScene(const std::string& name, const SceneManager::Builder& builder);
  void ScheduleInvoke(Component* c, const std::string& name, float delay, float repeat);
  void CancelInvokes(const Component* c, const std::string* name);
  bool HasInvoke(const Component* c, const std::string* name) const;

  World* previous_ = nullptr;
  Clock clock_;
  MainThreadQueue mainQueue_;
  Templates templates_;
  RoutineScheduler routines_;
  SceneManager scenes_;

  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  Scene* building_ = nullptr;

  std::vector<Component*> components_;  // update order; nulls compacted each frame
  // Queues hold anchors, not pointers: anything in them may be deleted
  // (a scene unload, DestroyImmediate) before the queue is read.
  std::vector<std::weak_ptr<Anchor>> startQueue_;
  std::vector<std::weak_ptr<Anchor>> buildQueue_;
  int buildDepth_ = 0;
  std::vector<std::weak_ptr<Anchor>> destroyQueue_;
  std::vector<std::weak_ptr<Anchor>> componentDestroyQueue_;
  std::multimap<DueKey, DelayedCall> delayedCalls_;
  std::multimap<DueKey, DelayedDestroy> delayedDestroys_;
  uint64_t callOrder_ = 0;
  bool componentsDirty_ = false;
};

// Conveniences for game code, acting on World::Current().
GameObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr);
GameObject* Instantiate(const std::string& templatePath, Vec3 position, Transform* parent = nullptr);
GameObject* NewObject(std::string name, Transform* parent = nullptr);
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component, float delaySeconds = 0);
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
