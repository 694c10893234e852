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

  // A service of the engine made on first use and kept until the engine ends. Each service type has
  // a number of its own, so finding one is an array read.
  template <class T>
  T& Service() {
    const size_t slot = ServiceSlotOf<T>();
    if (slot < serviceSlots_.size() && serviceSlots_[slot]) return *static_cast<T*>(serviceSlots_[slot]);
    auto holder = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    T* raw = static_cast<T*>(holder.get());
    if (slot >= serviceSlots_.size()) serviceSlots_.resize(slot + 1, nullptr);
    serviceSlots_[slot] = raw;
    serviceOrder_.emplace_back(slot, holder);
    return *raw;
  }

  // The service if it was ever made, else none; for tear-down paths that must not make one.
  template <class T>
  T* FindService() {
    const size_t slot = ServiceSlotOf<T>();
    return slot < serviceSlots_.size() ? static_cast<T*>(serviceSlots_[slot]) : nullptr;
  }

  // Runs fn in the given phase of every frame; lower order first. Answers an id for RemoveHook.
  int AddHook(FramePhase phase, std::function<void()> fn, int order = 0);
  void RemoveHook(int id);

  // Delayed calls of components.
  void AddInvoke(Component* owner, std::function<void()> fn, float delay, float repeat, std::string name);
  void CancelInvoke(const Component* owner, const std::string& name);
  bool IsInvoking(const Component* owner, const std::string& name) const;

  // Every object of the loaded scenes, depth first, inactive ones too; cached until the tree's shape
  // changes (components coming or going and objects turned on or off leave it as it was).
  const std::vector<GameObject*>& ObjectsInOrder();
  void MarkHierarchyChanged() { ++hierarchyVersion_; }
  // Objects were made, freed or moved: the walk order goes stale, and so does all the hierarchy says.
  void MarkStructureChanged() {
    ++structureVersion_;
    ++hierarchyVersion_;
  }
  // Changes whenever objects are made, moved, turned on or off, retagged or marked for destruction.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  // Changes only when objects are made, freed or moved.
  uint64_t structureVersion() const { return structureVersion_; }
  // Whether a comes before b in the walk: objects depth first, then the order of their components.
  bool ComesBefore(const Component* a, const Component* b) {
    ObjectsInOrder();
    return WalkBefore(a, b);
  }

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
  friend class Component;
  friend class GameObject;
  friend class SceneManager;
  friend class Transform;

  // The per-frame phases a component can take part in, by their bit in ComponentType's callbacks.
  enum Phase { kFixedPhase = 0, kUpdatePhase = 1, kLatePhase = 2, kPhaseCount = 3 };
  // The components of one phase: started, on, on an active object, of a type that overrides the
  // phase's callback. Walked in scene order; sorted again only after members came or objects moved.
  struct PhaseList {
    std::vector<Component*> items;
    bool holes = false;     // a member left; its entry is none until the list is compacted
    bool unsorted = false;  // a member came at the end
    uint64_t sortedMoves = 0;
  };

  static size_t NextServiceSlot();
  template <class T>
  static size_t ServiceSlotOf() {
    static const size_t slot = NextServiceSlot();
    return slot;
  }

  void RunHooks(FramePhase phase);
  void RunStarts();
  void RunPass(Phase phase, void (Component::*callback)(), const char* name);
  void RunInvokes();
  // A component's OnEnable is about to run: it waits for its Start, or joins its phases.
  void NoteEnabled(Component* c);
  // Its OnDisable is about to run (or it is being freed): it leaves the queue and its phases.
  void NoteDisabled(Component* c);
  // Objects changed places among the existing ones (a new parent, a sibling index, another scene).
  void NoteMoved() { ++moves_; }
  void JoinPhases(Component* c);
  // While a pass runs, a component that was there when it began and comes later in the walk is
  // called in this pass, as it would be had the pass gone over every component: it goes into the
  // part of the list still ahead, in walk order. False when it waits for the next pass.
  bool JoinRunningPass(std::vector<Component*>& list, Component* c, int32_t Component::*slot);
  bool WalkBefore(const Component* a, const Component* b);
  // Compacts the list and puts it in scene order when it needs it.
  void PreparePhase(PhaseList& list);
  // Sorts components into the engine's walk order: objects depth first, then component order.
  void SortInWalkOrder(std::vector<Component*>::iterator first, std::vector<Component*>::iterator last);

  Time time_;
  Random random_;
  DeviceClock clock_;
  MainThreadQueue mainQueue_;
  RoutineScheduler routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<void*> serviceSlots_;
  std::vector<std::pair<size_t, std::shared_ptr<void>>> serviceOrder_;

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
  uint64_t structureVersion_ = 1;
  uint64_t orderVersion_ = 0;  // the structure version order_ was walked at
  std::vector<GameObject*> order_;
  uint64_t moves_ = 0;
  PhaseList phases_[kPhaseCount];
  // The pass under way: its list (a phase, kPhaseCount for the starts, -1 none), where it stands, how
  // far it goes, and the first serial it does not cover.
  struct RunningPass {
    int list = -1;
    size_t index = 0;
    size_t end = 0;
    uint64_t serial = 0;
    Ref<Component> current;
  };
  RunningPass pass_;
  uint64_t nextSerial_ = 1;
  // Components enabled and not yet started, in the order they came; none where one left.
  std::vector<Component*> startQueue_;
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
