/*
 * Switches between named scenes by destroying the active scene's roots and running the builder
 * registered under the new name. Requests record a name or queue an operation; the switch itself
 * waits for ProcessSwitch, so the current scene stays whole until then. AdvanceLoads raises the
 * progress that ProcessSwitch tests. A switch leaves the persistent scene alone; UnloadAll empties
 * it too.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void SceneManager::LoadScene(const std::string& name) { Engine::Get().scenes().RequestLoad(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  return Engine::Get().scenes().RequestLoadAsync(name);
}

std::string SceneManager::ActiveSceneName() { return Engine::Get().scenes().active()->name(); }

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

// Defaulted here because the header just forward declares Scene, and unique_ptr needs the complete
// type to delete it.
SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return builders_.count(name) != 0; }

void SceneManager::RequestLoad(const std::string& name) {
  if (!IsRegistered(name)) {
    Log::Error("Engine: scene '" + name + "' is not registered");
    return;
  }
  // A later request made before the switch replaces this one.
  pending_ = name;
}

std::shared_ptr<AsyncOperation> SceneManager::RequestLoadAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = name;
  if (!IsRegistered(name)) {
    Log::Error("Engine: scene '" + name + "' is not registered");
    // A refused request is finished at once and never enters loads_, so it causes no switch.
    op->done_ = true;
    return op;
  }
  op->allowSceneActivation = true;
  loads_.push_back({op, 0});
  return op;
}

std::vector<Scene*> SceneManager::loaded() const { return {active_.get(), persistent_.get()}; }

void SceneManager::AdvanceLoads() {
  for (auto& load : loads_) {
    if (load.op->progress_ < 0.9f) {
      ++load.frames;
      // With loadFrames_ at 3 the progress goes 0.3, 0.6, 0.9; min holds it there if setLoadFrames
      // lowers the count midway.
      load.op->progress_ = std::min(0.9f, 0.9f * static_cast<float>(load.frames) / static_cast<float>(loadFrames_));
    }
  }
}

void SceneManager::ProcessSwitch() {
  // A background load that reached 0.9 and may activate becomes the switch of this frame.
  std::shared_ptr<AsyncOperation> completing;
  for (auto it = loads_.begin(); it != loads_.end(); ++it) {
    if (it->op->progress_ >= 0.9f && it->op->allowSceneActivation) {
      completing = it->op;
      // Wins over a name left by RequestLoad.
      pending_ = completing->sceneName_;
      loads_.erase(it);
      break;
    }
  }
  if (pending_.empty()) return;
  // Emptied before the switch, so a request made by the builder or by the completed callback
  // survives until the next ProcessSwitch.
  std::string name = std::move(pending_);
  pending_.clear();
  SwitchTo(name);
  if (completing) {
    completing->progress_ = 1.0f;
    completing->done_ = true;
    if (completing->completed) completing->completed();
  }
}

void SceneManager::SwitchTo(const std::string& name) {
  Engine& engine = Engine::Get();
  // A copy, so the loop stays valid if destroying a root edits the scene's list.
  std::vector<GameObject*> roots = active_->roots();
  for (GameObject* root : roots) engine.DestroyNow(root);
  active_ = std::make_unique<Scene>(name);
  engine.MarkStructureChanged();
  Log::Info("Engine: scene " + name + " loaded");
  auto it = builders_.find(name);
  if (it == builders_.end()) return;
  try {
    // The new scene is already the active one here. If the builder throws a std::exception, the
    // scene stays active with whatever was built so far.
    it->second();
  } catch (const std::exception& ex) {
    Log::Error("Engine: building scene " + name + " failed: " + ex.what());
  }
}

void SceneManager::UnloadAll() {
  Engine& engine = Engine::Get();
  for (Scene* scene : {active_.get(), persistent_.get()}) {
    std::vector<GameObject*> roots = scene->roots();
    for (GameObject* root : roots) engine.DestroyNow(root);
  }
  loads_.clear();
  pending_.clear();
}

}  // namespace engine
