/*
 * Runs the object tree: creates, wakes, updates and destroys objects and their components, and
 * steps everything once per Tick. Creation between BeginBuild and EndBuild is followed by a wake
 * of the whole batch, which calls Awake and OnEnable and queues Start for the next RunStarts.
 * Destroy requests and delayed calls are queued and carried out at set points of the frame. Queues
 * hold weak anchors, so a target that died in the meantime is skipped. Releasing a component
 * clears its slot in components_, and FlushDestroyed closes the gaps outside the update loops.
 */
#include "engine/World.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"

namespace engine {
namespace {

// The innermost living world, or null; each world keeps the one before it in previous_.
World* g_current = nullptr;

// Game code's exceptions are logged with the component that threw, and the
// frame goes on, so that one faulty behaviour cannot stop the whole game.
template <class F>
void Guard(const Component* c, const char* phase, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Debug::LogError(std::string(phase) + " failed in " + c->DebugName() + ": " + e.what());
  }
}

std::string LastSegment(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Lifecycle hooks are protected in Component; World calls them through this friend shim.
struct LifecycleCalls {
  static void Awake(Component* c) { c->Awake(); }
  static void OnEnable(Component* c) { c->OnEnable(); }
  static void Start(Component* c) { c->Start(); }
  static void Update(Component* c) { c->Update(); }
  static void LateUpdate(Component* c) { c->LateUpdate(); }
  static void OnDisable(Component* c) { c->OnDisable(); }
  static void OnDestroy(Component* c) { c->OnDestroy(); }
};

World::World()
    : routines_(clock_),
      scenes_(*this),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      active_(std::make_unique<Scene>("Untitled")) {
  // A nested world (a test making its own) is current until it goes, then the outer one again.
  previous_ = g_current;
  g_current = this;
  for (const auto& [path, builder] : TemplateRegistration::All()) templates_.Register(path, builder);
}

World::~World() {
  // Tear down with the full lifecycle so that every OnDestroy runs and every
  // static instance the game keeps is cleared.
  for (Scene* scene : {active_.get(), persistent_.get()}) {
    while (!scene->roots_.empty()) DestroyImmediate(scene->roots_.back().get());
  }
  if (g_current == this) g_current = previous_;
}

World* World::Current() { return g_current; }

// ---- objects ------------------------------------------------------------------

Scene& World::TargetSceneForNewRoots() { return building_ ? *building_ : *active_; }

// The list that owns the object: its parent's children, or its scene's roots when it has no
// parent. Erasing the entry there frees the object.
std::vector<std::unique_ptr<GameObject>>& World::RootListOf(GameObject* object) {
  if (object->parent_) return object->parent_->children_;
  return object->scene_->roots_;
}

// The new object belongs to the parent's list or to a scene's root list, and the returned pointer
// is borrowed. A child takes its parent's scene; a root goes to the scene being built, or else to
// the active one.
GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  if (parent) {
    GameObject& p = parent->gameObject();
    raw->parent_ = &p;
    raw->scene_ = p.scene_;
    p.children_.push_back(std::move(object));
  } else {
    Scene& scene = TargetSceneForNewRoots();
    raw->scene_ = &scene;
    scene.roots_.push_back(std::move(object));
  }
  return raw;
}

GameObject* World::Instantiate(const std::string& templatePath, Transform* parent) {
  return InstantiateAt(templatePath, parent, std::nullopt);
}

GameObject* World::Instantiate(const std::string& templatePath, Vec3 position, Transform* parent) {
  return InstantiateAt(templatePath, parent, position);
}

// Returns null when the template is unknown or its builder throws. The build opened here stays
// open while the builder fills the root, so waking waits until the fields are set.
GameObject* World::InstantiateAt(const std::string& templatePath, Transform* parent, std::optional<Vec3> position) {
  const Templates::Builder* builder = templates_.Find(templatePath);
  if (!builder) {
    Debug::LogError("no object template at '" + templatePath + "'");
    return nullptr;
  }
  Templates::Builder build = *builder;  // the builder may register more templates
  BeginBuild();
  GameObject* root = CreateObject(LastSegment(templatePath), parent);
  // Placed before anything wakes, so Awake already sees where it stands.
  if (position) root->transform().SetPosition(*position);
  bool built = true;
  try {
    build(*root);
  } catch (const std::exception& e) {
    Debug::LogError("template '" + templatePath + "' failed to build: " + e.what());
    built = false;
  }
  if (!built) {
    // A half-built copy never wakes: it goes before the build closes.
    DestroyImmediate(root);
    EndBuild();
    return nullptr;
  }
  EndBuild();
  return root;
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
  if (buildDepth_ <= 0) {
    Debug::LogError("EndBuild without BeginBuild");
    return;
  }
  // A template instantiated inside a scene builder goes from depth 2 to 1 here and returns; the
  // scene's own EndBuild reaches 0 and wakes everything together.
  if (--buildDepth_ > 0) return;
  std::vector<std::weak_ptr<Anchor>> batch;
  // Taken out first, so components queued while hooks run land in a fresh queue.
  batch.swap(buildQueue_);
  for (auto& weak : batch) {
    if (auto a = weak.lock(); a && a->component) a->component->inBuildQueue_ = false;
  }
  // Waking may destroy others at once; the anchors tell us who is still here.
  for (auto& weak : batch) {
    auto a = weak.lock();
    if (!a || !a->component) continue;
    Component* c = a->component;
    // An inactive object's components are passed over here and stay without Awake.
    if (!c->destroying_ && c->owner_->activeInHierarchy()) WakeComponent(c);
  }
}

// Moves the whole tree the object stands in, since a scene owns roots and a child cannot move
// alone.
void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->parent_) object = object->parent_;
  if (object->scene_ == persistent_.get()) return;
  auto& from = object->scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& u) { return u.get() == object; });
  if (it == from.end()) return;
  persistent_->roots_.push_back(std::move(*it));
  from.erase(it);
  // The whole subtree must point at the new scene: BuildScene frees the old Scene object, and a
  // scene_ left behind would dangle.
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->scene_ = persistent_.get();
    for (auto& c : o->children_) stack.push_back(c.get());
  }
}

// A snapshot with the active scene first, so its objects win in a search when names clash.
std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> out;
  for (const auto& r : active_->roots_) out.push_back(r.get());
  for (const auto& r : persistent_->roots_) out.push_back(r.get());
  return out;
}

namespace {

// Depth first, parent before children. An inactive node hides its whole subtree, so a hit is
// active all the way up.
GameObject* FindActiveByName(GameObject* node, std::string_view name) {
  if (!node->activeSelf()) return nullptr;
  if (node->name() == name) return node;
  for (const auto& c : node->children()) {
    if (auto* hit = FindActiveByName(c.get(), name)) return hit;
  }
  return nullptr;
}

}  // namespace

GameObject* World::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    GameObject* hit = FindByPath(nameOrPath);
    return hit && hit->activeInHierarchy() ? hit : nullptr;
  }
  for (GameObject* root : RootObjects()) {
    if (auto* hit = FindActiveByName(root, nameOrPath)) return hit;
  }
  return nullptr;
}

GameObject* World::FindByPath(std::string_view path) const {
  // "Canvas/Shop/Title" splits into the root "Canvas" and the rest "Shop/Title"; roots that share
  // a name are tried in turn.
  auto slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (GameObject* root : RootObjects()) {
    if (root->name() != rootName) continue;
    if (rest.empty()) return root;
    if (Transform* t = root->transform().Find(rest)) return &t->gameObject();
  }
  return nullptr;
}

size_t World::ObjectCount() const {
  size_t n = 0;
  std::vector<const GameObject*> stack;
  for (GameObject* r : RootObjects()) stack.push_back(r);
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    ++n;
    for (const auto& c : o->children()) stack.push_back(c.get());
  }
  return n;
}

size_t World::ComponentCount() const {
  return static_cast<size_t>(std::count_if(components_.begin(), components_.end(), [](Component* c) { return c; }));
}

// ---- lifecycle ------------------------------------------------------------------

void World::RegisterComponent(Component* c) {
  c->registryIndex_ = components_.size();
  components_.push_back(c);
}

void World::WakeComponent(Component* c) {
  if (!c->awoken_) {
    // Set before the call, so a wake from inside Awake cannot run it twice.
    c->awoken_ = true;
    Guard(c, "Awake", [&] { LifecycleCalls::Awake(c); });
  }
  // Checked after Awake, which may have disabled, deactivated or destroyed the component.
  if (c->enabled_ && !c->destroying_ && c->owner_->activeInHierarchy()) EnableComponent(c);
}

// enabledCalled_ pairs the hooks: OnEnable is skipped while it is set, and DisableComponent does
// nothing unless it is. Switching on and off again therefore gives matched calls.
void World::EnableComponent(Component* c) {
  if (c->enabledCalled_ || c->destroying_) return;
  c->enabledCalled_ = true;
  Guard(c, "OnEnable", [&] { LifecycleCalls::OnEnable(c); });
  // Start comes once in a component's life, so a later enable does not queue it.
  if (!c->started_) QueueStart(c);
}

void World::DisableComponent(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  Guard(c, "OnDisable", [&] { LifecycleCalls::OnDisable(c); });
}

void World::QueueStart(Component* c) {
  if (c->startQueued_) return;
  c->startQueued_ = true;
  startQueue_.push_back(c->anchor());
}

void World::RunStarts() {
  // Start may create components, which queue their own Start: loop until quiet.
  while (!startQueue_.empty()) {
    std::vector<std::weak_ptr<Anchor>> batch;
    batch.swap(startQueue_);
    for (auto& weak : batch) {
      // Unmarked before any Start runs, so a component switched off and on by another's Start can
      // queue itself again.
      if (auto a = weak.lock(); a && a->component) a->component->startQueued_ = false;
    }
    for (auto& weak : batch) {
      auto a = weak.lock();
      if (!a || !a->component) continue;
      Component* c = a->component;
      // One disabled before its turn keeps started_ false, and EnableComponent queues it again
      // later.
      if (c->started_ || !c->enabledCalled_ || c->destroying_) continue;
      c->started_ = true;
      Guard(c, "Start", [&] { LifecycleCalls::Start(c); });
    }
  }
}

void World::RunUpdates(bool late) {
  // Components added during the pass are left for a later one. Access is by index because an
  // addition may reallocate the list.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c || !c->started_ || !c->enabledCalled_) continue;
    if (late) {
      Guard(c, "LateUpdate", [&] { LifecycleCalls::LateUpdate(c); });
    } else {
      Guard(c, "Update", [&] { LifecycleCalls::Update(c); });
    }
  }
}

void World::ReleaseComponent(Component* c) {
  c->released_ = true;
  if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c) {
    // Cleared, not erased: a running RunUpdates loop counts on the positions staying put.
    components_[c->registryIndex_] = nullptr;
    componentsDirty_ = true;
  }
  // Queued anchors of a released component simply expire with it.
  c->startQueued_ = false;
  c->inBuildQueue_ = false;
  if (c->hadRoutine_) routines_.StopOwnedBy(c);
  if (c->hadInvoke_) CancelInvokes(c, nullptr);
}

// ---- destruction ----------------------------------------------------------------

void World::Destroy(GameObject* object, float delaySeconds) {
  if (!object || object->destroyPending_) return;
  if (delaySeconds > 0) {
    // Due times sort first and callOrder_ breaks ties, so equal times run in the order asked. The
    // object is not marked pending, so an immediate Destroy in the meantime still works.
    delayedDestroys_.emplace(DueKey{clock_.time + delaySeconds, callOrder_++},
                             DelayedDestroy{object->anchor(), false});
    return;
  }
  object->destroyPending_ = true;
  destroyQueue_.push_back(object->anchor());
}

void World::Destroy(Component* component, float delaySeconds) {
  if (!component || component->destroying_) return;
  if (delaySeconds > 0) {
    delayedDestroys_.emplace(DueKey{clock_.time + delaySeconds, callOrder_++},
                             DelayedDestroy{component->anchor(), true});
    return;
  }
  // From here on the component can no longer be enabled or started, though it may still be updated
  // until FlushDestroyed disables it.
  component->destroying_ = true;
  componentDestroyQueue_.push_back(component->anchor());
}

void World::DestroyTree(GameObject* object) {
  // Every component of the subtree is disabled before any is destroyed, so an
  // OnDestroy never finds a sibling still running. A callback may add objects
  // or components to the dying tree; passes repeat until one finds nothing new.
  for (;;) {
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      order.push_back(o);
      o->destroyPending_ = true;
      // Pushed in reverse so that the first child is popped first; order then lists parents before
      // children.
      for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (GameObject* o : order) {
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        c->destroying_ = true;
        DisableComponent(c);
      }
    }
    bool released = false;
    for (GameObject* o : order) {
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        // Released in an earlier pass; without this, OnDestroy would run again and the passes
        // would not end.
        if (c->released_) continue;
        released = true;
        if (c->hadRoutine_) routines_.StopOwnedBy(c);
        if (c->awoken_) Guard(c, "OnDestroy", [&] { LifecycleCalls::OnDestroy(c); });
        ReleaseComponent(c);
      }
    }
    if (!released) return;
  }
}

void World::DestroyImmediate(GameObject* object) {
  if (!object) return;
  DestroyTree(object);
  auto& list = RootListOf(object);
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& u) { return u.get() == object; });
  if (it == list.end()) return;
  // Out of the list before it is freed, so destructors do not meet a half-dead entry there.
  std::unique_ptr<GameObject> doomed = std::move(*it);
  list.erase(it);
  doomed.reset();
}

void World::FlushDestroyed() {
  // Hooks may queue more destruction, so rounds go on until both queues are empty. In each round
  // single components go before whole objects.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<std::weak_ptr<Anchor>> comps;
    comps.swap(componentDestroyQueue_);
    for (auto& weak : comps) {
      auto a = weak.lock();
      if (!a || !a->component) continue;
      Component* c = a->component;
      GameObject* owner = c->owner_;
      DisableComponent(c);
      if (c->hadRoutine_) routines_.StopOwnedBy(c);
      if (c->awoken_) Guard(c, "OnDestroy", [&] { LifecycleCalls::OnDestroy(c); });
      ReleaseComponent(c);
      auto& list = owner->components_;
      auto it = std::find_if(list.begin(), list.end(), [&](const auto& u) { return u.get() == c; });
      if (it != list.end()) {
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
      }
    }
    std::vector<std::weak_ptr<Anchor>> objs;
    objs.swap(destroyQueue_);
    for (auto& weak : objs) {
      auto a = weak.lock();
      if (!a || !a->object) continue;
      DestroyImmediate(a->object);
    }
  }
  // Tick calls this between update passes, so positions may shift here. The indexes must be
  // renumbered with them, or ReleaseComponent would miss its slot.
  if (componentsDirty_) {
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
    componentsDirty_ = false;
  }
}

void World::RunDelayedDestroys() {
  while (!delayedDestroys_.empty() && delayedDestroys_.begin()->first.first <= clock_.time) {
    DelayedDestroy d = delayedDestroys_.begin()->second;
    delayedDestroys_.erase(delayedDestroys_.begin());
    auto a = d.target.lock();
    if (!a) continue;
    if (d.isComponent && a->component) {
      Destroy(a->component);
    } else if (!d.isComponent && a->object) {
      Destroy(a->object);
    }
  }
}

// ---- delayed calls by name ----------------------------------------------------------

void World::ScheduleInvoke(Component* c, const std::string& name, float delay, float repeat) {
  // A negative repeat means a single call; RunDelayedCalls puts back those with zero or more.
  DelayedCall call{c->anchor(), c, name, repeat, clock_.frameCount};
  delayedCalls_.emplace(DueKey{clock_.time + std::max(0.0f, delay), callOrder_++}, std::move(call));
}

void World::CancelInvokes(const Component* c, const std::string* name) {
  for (auto it = delayedCalls_.begin(); it != delayedCalls_.end();) {
    if (it->second.component == c && (!name || it->second.name == *name)) {
      it = delayedCalls_.erase(it);
    } else {
      ++it;
    }
  }
}

bool World::HasInvoke(const Component* c, const std::string* name) const {
  for (const auto& [key, call] : delayedCalls_) {
    if (call.component == c && (!name || call.name == *name)) return true;
  }
  return false;
}

void World::RunDelayedCalls() {
  // One at a time: a call may cancel or schedule others.
  for (;;) {
    auto it = delayedCalls_.begin();
    while (it != delayedCalls_.end() && it->first.first <= clock_.time &&
           it->second.scheduledFrame >= clock_.frameCount) {
      ++it;  // scheduled during this frame: not before the next one
    }
    if (it == delayedCalls_.end() || it->first.first > clock_.time) return;
    const double due = it->first.first;
    DelayedCall call = std::move(it->second);
    delayedCalls_.erase(it);
    auto owner = call.owner.lock();
    if (!owner || !owner->component) continue;
    Component* c = owner->component;
    if (call.repeat >= 0) {
      // Put back before the method runs, so the method can cancel its own repeat.
      DelayedCall again = call;
      // Limits a repeating call to one run per frame: due at 10.0 with a repeat of 0.5 and the
      // clock at 11.2, it runs now, then in later frames for 10.5 and 11.0.
      again.scheduledFrame = clock_.frameCount;
      // From the due time, not from now, so a repeating call does not drift with the frame rate.
      delayedCalls_.emplace(DueKey{due + call.repeat, callOrder_++}, std::move(again));
    }
    Guard(c, "delayed call", [&] {
      if (!c->CallBoundMethod(call.name)) {
        Debug::LogError("no method named '" + call.name + "' on " + c->DebugName());
      }
    });
  }
}

// ---- scenes ----------------------------------------------------------------------------

void World::UnloadActiveScene() {
  // The list is read anew each round, since an OnDestroy may create further roots in this scene.
  // The persistent scene is not touched.
  auto& roots = active_->roots_;
  while (!roots.empty()) DestroyImmediate(roots.back().get());
}

void World::BuildScene(const std::string& name, const SceneManager::Builder& builder) {
  UnloadActiveScene();
  // Clears queued destroys and empty slots before the old Scene object is freed on the next line.
  FlushDestroyed();
  active_ = std::make_unique<Scene>(name);
  building_ = active_.get();
  BeginBuild();
  try {
    builder();
  } catch (const std::exception& e) {
    Debug::LogError("scene '" + name + "' failed to build: " + e.what());
  }
  // Cleared before waking: roots made in Awake then go to active_, which is this same scene.
  building_ = nullptr;
  EndBuild();
}

// ---- the frame ------------------------------------------------------------------------------

void World::Tick(float realDeltaSeconds) {
  // A negative step counts as zero, so time does not run backwards, but the frame number still
  // goes up.
  clock_.Advance(std::max(0.0f, realDeltaSeconds));
  mainQueue_.Drain();
  // Before RunUpdates, so a component gets Start ahead of its first Update; one created during an
  // update waits until the next frame for both.
  RunStarts();
  RunUpdates(false);
  RunDelayedCalls();
  routines_.ResumeDue();
  RunUpdates(true);
  RunDelayedDestroys();
  FlushDestroyed();
  scenes_.EndOfFrame(clock_.unscaledDeltaTime);
  // Scene builders and load listeners may have asked for destruction as well.
  FlushDestroyed();
}

// ---- conveniences --------------------------------------------------------------------------

namespace {
// The free functions below have no world to fall back on, so a missing one ends the program.
World& Need() {
  World* w = World::Current();
  if (!w) {
    Debug::LogError("no world exists");
    std::terminate();
  }
  return *w;
}
}  // namespace

GameObject* Instantiate(const std::string& templatePath, Transform* parent) {
  return Need().Instantiate(templatePath, parent);
}
GameObject* Instantiate(const std::string& templatePath, Vec3 position, Transform* parent) {
  return Need().Instantiate(templatePath, position, parent);
}
GameObject* NewObject(std::string name, Transform* parent) { return Need().CreateObject(std::move(name), parent); }
void Destroy(GameObject* object, float delaySeconds) { Need().Destroy(object, delaySeconds); }
void Destroy(Component* component, float delaySeconds) { Need().Destroy(component, delaySeconds); }
void DontDestroyOnLoad(GameObject* object) { Need().DontDestroyOnLoad(object); }

}  // namespace engine
