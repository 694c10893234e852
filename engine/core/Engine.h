// The engine's context: runs one frame at a time in a fixed order and owns the engine's services.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/DeviceClock.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;

// Where a hook runs in the frame. Input, fixed steps, Update, LateUpdate and Draw each have systems
// (event routing, physics contacts, tweens and animation, layout, drawing) beside the components.
// EndOfFrame runs after drawing, when nothing of the frame can change any more (saves go out then).
enum class FramePhase { Input, FixedStep, Update, LateUpdate, Draw, EndOfFrame };

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine; fails outright when none runs.
  static Engine& Get();
  static Engine* TryGet();

  // Runs one frame of the given real length: input, fixed steps, Update, routines, LateUpdate,
  // delayed calls, end-of-frame routines, destruction, scene switch, drawing.
  void Frame(float rawDelta);

  Time& time() { return time_; }
  Random& random() { return random_; }
  DeviceClock& clock() { return clock_; }
  MainThreadQueue& mainQueue() { return mainQueue_; }
  RoutineScheduler& routines() { return routines_; }
  SceneManager& scenes() { return *scenes_; }

  // A service of the engine made on first use and kept until the engine ends.
  template <class T>
  T& Service() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it != services_.end()) return *static_cast<T*>(it->second.get());
    auto holder = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    T* raw = static_cast<T*>(holder.get());
    services_.emplace(std::type_index(typeid(T)), holder);
    serviceOrder_.push_back(holder);
    return *raw;
  }

  // Runs fn in the given phase of every frame; lower order first. Answers an id for RemoveHook.
  int AddHook(FramePhase phase, std::function<void()> fn, int order = 0);
  void RemoveHook(int id);

  // Delayed calls of components.
  void AddInvoke(Component* owner, std::function<void()> fn, float delay, float repeat, std::string name);
  void CancelInvoke(const Component* owner, const std::string& name);
  bool IsInvoking(const Component* owner, const std::string& name) const;

  // Every object of the loaded scenes, depth first; cached until the tree changes.
  const std::vector<GameObject*>& ObjectsInOrder();
  void MarkHierarchyChanged() { ++hierarchyVersion_; }
  // Changes whenever objects are made, moved, turned on or off, retagged or marked for destruction.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }

  void ScheduleDestroy(GameObject* object);
  void ScheduleDestroy(Component* component);
  // Frees what was destroyed this frame; the engine calls it at the end of each frame.
  void ProcessDestroys();
  // Tears one object down now: OnDisable, OnDestroy, freeing.
  void DestroyNow(GameObject* object);

  // Application events sent to every active component.
  void SendFocus(bool focus);
  void SendPause(bool paused);
  void SendQuit();

  // Runs one callback of a component; a failure is logged with the object's name and the frame goes on.
  template <class F>
  static void Guard(const Component* c, const char* callback, F&& f);
  static void ReportFailure(const Component* c, const char* callback, const char* what);

 private:
  void RunHooks(FramePhase phase);
  void RunStarts();
  void RunPass(void (Component::*callback)(), const char* name);
  void RunInvokes();
  void CollectComponents();

  Time time_;
  Random random_;
  DeviceClock clock_;
  MainThreadQueue mainQueue_;
  RoutineScheduler routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::shared_ptr<void>> serviceOrder_;

  struct Hook {
    int id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;

  struct Invocation {
    Component* owner;
    Ref<Component> ownerLife;
    std::function<void()> fn;
    double due;
    float repeat;
    std::string name;
    bool cancelled = false;
  };
  std::vector<Invocation> invokes_;

  uint64_t hierarchyVersion_ = 1;
  uint64_t orderVersion_ = 0;
  std::vector<GameObject*> order_;
  uint64_t componentsVersion_ = 0;
  std::vector<Component*> components_;
  std::vector<GameObject*> destroyObjects_;
  std::vector<Component*> destroyComponents_;
};

}  // namespace engine

#include <exception>

namespace engine {
template <class F>
void Engine::Guard(const Component* c, const char* callback, F&& f) {
  try {
    f();
  } catch (const std::exception& ex) {
    ReportFailure(c, callback, ex.what());
  } catch (...) {
    ReportFailure(c, callback, "unknown error");
  }
}
}  // namespace engine
