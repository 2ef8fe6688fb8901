/*
 * Keeps the registered scene builders and turns load requests into scene changes at the end of a
 * frame. Requests are checked by name at once but only queued; EndOfFrame runs the plain loads
 * first, then moves the oldest background load forward, and has the world build the scene.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) {
  for (auto& s : scenes_) {
    if (s.name == name) {
      s.builder = std::move(builder);
      return;
    }
  }
  scenes_.push_back({name, std::move(builder)});
}

bool SceneManager::IsRegistered(const std::string& name) const { return FindScene(name) != nullptr; }

const SceneManager::Registered* SceneManager::FindScene(const std::string& name) const {
  for (const auto& s : scenes_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!FindScene(name)) {
    Debug::LogError("no scene named '" + name + "'");
    return false;
  }
  pendingLoads_.push_back(name);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!FindScene(name)) {
    Debug::LogError("no scene named '" + name + "'");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = name;
  asyncLoads_.push_back(op);
  return op;
}

const std::string& SceneManager::ActiveSceneName() const { return world_.active_->name(); }

void SceneManager::EndOfFrame(float unscaledDelta) {
  std::vector<std::string> loads;
  // Taken out first, so a load asked for by a builder or listener waits for the next frame.
  loads.swap(pendingLoads_);
  for (const auto& name : loads) {
    Builder build = FindScene(name)->builder;  // a builder may register scenes
    world_.BuildScene(name, build);
    sceneLoaded.Raise(name);
  }
  // Background loads go one at a time, in the order they were asked for.
  if (asyncLoads_.empty()) return;
  auto op = asyncLoads_.front();
  op->elapsed_ += unscaledDelta;
  // With 0.25 s to load and 0.1 s gone, ratio is 0.4 and progress 0.36.
  float ratio = loadSeconds_ <= 0 ? 1.0f : static_cast<float>(op->elapsed_ / loadSeconds_);
  op->progress_ = std::min(0.9f, 0.9f * ratio);
  if (op->progress_ < 0.9f || !op->allowSceneActivation) return;
  // Leaves the queue before building; op keeps it alive until completed is raised.
  asyncLoads_.erase(asyncLoads_.begin());
  Builder build = FindScene(op->scene_)->builder;
  world_.BuildScene(op->scene_, build);
  // Set before the events, so listeners see a finished load.
  op->progress_ = 1.0f;
  op->done_ = true;
  sceneLoaded.Raise(op->scene_);
  op->completed.Raise();
}

}  // namespace engine
