#pragma once
// Scenes: named sets of root objects, built by registered builder functions.
// One scene is active at a time; objects marked DontDestroyOnLoad live in the
// persistent scene and survive every change.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine {

class GameObject;
class World;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// Progress of a background scene load. Progress climbs to 0.9 while loading
// and holds there until allowSceneActivation is true; activation then builds
// the scene at the end of a frame, and progress becomes 1 with isDone set.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return scene_; }
  Event<> completed;

 private:
  friend class SceneManager;
  std::string scene_;
  float progress_ = 0;
  double elapsed_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;

  explicit SceneManager(World& world) : world_(world) {}

  // The builder makes the scene's objects (World::CreateObject puts them in
  // the scene being built). Awake and OnEnable run after the builder returns.
  void Register(const std::string& name, Builder builder);
  bool IsRegistered(const std::string& name) const;

  // Replaces the active scene at the end of the current frame. False (and an
  // error in the log) for an unknown scene.
  bool LoadScene(const std::string& name);
  // Background load; nullptr for an unknown scene.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

  const std::string& ActiveSceneName() const;
  // Real seconds a background load takes to reach 0.9 (our scenes build
  // instantly; the delay keeps progress bars honest and testable).
  void SetSimulatedLoadSeconds(double seconds) { loadSeconds_ = seconds; }

  // Raised after a scene has been built and awoken, with its name.
  Event<const std::string&> sceneLoaded;

  // Called by the world at the end of each frame.
  void EndOfFrame(float unscaledDelta);

 private:
  struct Registered {
    std::string name;
    Builder builder;
  };
  const Registered* FindScene(const std::string& name) const;

  World& world_;
  std::vector<Registered> scenes_;
  std::vector<std::string> pendingLoads_;
  std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
  double loadSeconds_ = 0.25;
};

}  // namespace engine
