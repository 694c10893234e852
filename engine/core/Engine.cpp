/*
 * Runs the frame loop and owns what it drives: scenes, services, hooks, routines, timed calls and
 * the lists of components per phase. An enabled component waits in startQueue_, gets its Start,
 * and then joins the phases its type overrides; leaving blanks its place in a list, and the list
 * is packed before its next pass. Each component keeps its own index in these lists, so a reorder
 * must write the indices back. Destruction is queued and done late in the frame, once the
 * callbacks and timed calls have run.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : scenes_(std::make_unique<SceneManager>()) {
  if (g_current) throw std::logic_error("Engine: only one engine may run at a time");
  g_current = this;
}

Engine::~Engine() {
  // g_current stays set until the last line, so components that go here can still reach the engine
  // through TryGet.
  scenes_->UnloadAll();
  for (PhaseList& list : phases_) list.items.clear();
  startQueue_.clear();
  routines_.Clear();
  hooks_.clear();
  invokes_.clear();
  scenes_.reset();
  // Services go in the reverse order of their making; each is no longer found once it goes.
  while (!serviceOrder_.empty()) {
    auto [slot, holder] = std::move(serviceOrder_.back());
    serviceOrder_.pop_back();
    serviceSlots_[slot] = nullptr;
    holder.reset();
  }
  serviceSlots_.clear();
  g_current = nullptr;
}

size_t Engine::NextServiceSlot() {
  static size_t next = 0;
  return next++;
}

Engine& Engine::Get() {
  if (!g_current) throw std::logic_error("Engine: no engine is running");
  return *g_current;
}

Engine* Engine::TryGet() { return g_current; }

void Engine::ReportFailure(const Component* c, const char* callback, const char* what) {
  std::string owner = c ? c->name() : std::string("?");
  Log::Error(std::string("Engine: ") + callback + " failed on '" + owner + "': " + what);
}

int Engine::AddHook(FramePhase phase, std::function<void()> fn, int order) {
  int id = nextHookId_++;
  hooks_.push_back({id, phase, order, std::move(fn)});
  // The stable sort keeps hooks of equal order in the order they were added.
  std::stable_sort(hooks_.begin(), hooks_.end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
  return id;
}

void Engine::RemoveHook(int id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
               hooks_.end());
}

void Engine::RunHooks(FramePhase phase) {
  // Copies are run, so a hook may add or remove hooks: one added now waits for the phase's next
  // run, and one removed now still has its turn in this one.
  std::vector<std::function<void()>> run;
  for (const auto& h : hooks_) {
    if (h.phase == phase) run.push_back(h.fn);
  }
  for (auto& fn : run) {
    try {
      fn();
    } catch (const std::exception& ex) {
      Log::Error(std::string("Engine: system failed: ") + ex.what());
    }
  }
}

// The list is rebuilt only when the structure version has moved. The rebuild also writes each
// object's orderIndex_, which SortInWalkOrder and WalkBefore rely on. The reference is to the
// cache itself, so a later rebuild changes what a caller holds.
const std::vector<GameObject*>& Engine::ObjectsInOrder() {
  if (orderVersion_ != structureVersion_) {
    order_.clear();
    for (Scene* scene : scenes_->loaded()) scene->CollectInOrder(order_);
    for (size_t i = 0; i < order_.size(); ++i) order_[i]->orderIndex_ = i;
    orderVersion_ = structureVersion_;
  }
  return order_;
}

void Engine::SortInWalkOrder(std::vector<Component*>::iterator first, std::vector<Component*>::iterator last) {
  ObjectsInOrder();  // brings every object's place up to date
  if (last - first < 2) return;
  struct Keyed {
    size_t object;
    size_t component;
    Component* c;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(static_cast<size_t>(last - first));
  for (auto it = first; it != last; ++it) {
    Component* c = *it;
    const auto& list = c->gameObject_->components();
    size_t index = 0;
    while (index < list.size() && list[index].get() != c) ++index;
    keyed.push_back({c->gameObject_->orderIndex_, index, c});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.object != b.object ? a.object < b.object : a.component < b.component;
  });
  for (const Keyed& k : keyed) *first++ = k.c;
}

void Engine::NoteEnabled(Component* c) {
  // A component that has had its Start goes straight back to its phases; another must pass through
  // the queue first.
  if (c->started_) {
    JoinPhases(c);
  } else if (c->startSlot_ < 0) {
    // kPhaseCount, one past the real phases, marks the pass over the start queue.
    if (pass_.list == kPhaseCount && JoinRunningPass(startQueue_, c, &Component::startSlot_)) return;
    c->startSlot_ = static_cast<int32_t>(startQueue_.size());
    startQueue_.push_back(c);
  }
}

void Engine::JoinPhases(Component* c) {
  for (int p = 0; p < kPhaseCount; ++p) {
    // Bit p of callbacks_ stands for phase p; a place already held means it has joined.
    if (!(c->callbacks_ & (1u << p)) || c->phaseSlot_[p] >= 0) continue;
    PhaseList& list = phases_[p];
    c->phaseSlot_[p] = static_cast<int32_t>(list.items.size());
    if (pass_.list == p && JoinRunningPass(list.items, c, nullptr)) continue;
    list.items.push_back(c);
    list.unsorted = true;
  }
}

// Reads orderIndex_ as it stands, so ObjectsInOrder must have run since the last change. Within
// one object the component listed first wins.
bool Engine::WalkBefore(const Component* a, const Component* b) {
  const size_t oa = a->gameObject_->orderIndex_, ob = b->gameObject_->orderIndex_;
  if (oa != ob) return oa < ob;
  for (const auto& c : a->gameObject_->components()) {
    if (c.get() == a) return true;
    if (c.get() == b) return false;
  }
  return false;
}

namespace {

// The component whose callback a phase pass is running: kept bare, since a pass's step runs for every
// member each frame, and cleared when that component goes.
Component* g_phaseCurrent = nullptr;

}  // namespace

// Tries to give c a turn in the pass now running; on false the caller puts it at the end of the
// list for the next pass. It must have been attached before the pass began and come later in the
// walk than the component whose turn it is. slot names the index field to update, or is null for
// the phase lists.
bool Engine::JoinRunningPass(std::vector<Component*>& list, Component* c, int32_t Component::*slot) {
  if (c->serial_ >= pass_.serial) return false;  // came after the pass began
  ObjectsInOrder();                              // places as they stand now
  Component* current = pass_.list == kPhaseCount ? pass_.current.get() : g_phaseCurrent;
  if (current && !WalkBefore(current, c)) return false;  // its turn has gone by
  // Blanked places are stepped over. With index 1, end 5 and a c that belongs between members 2
  // and 3, at stops at 3.
  size_t at = pass_.index + 1;
  while (at < pass_.end && (!list[at] || WalkBefore(list[at], c))) ++at;
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), c);
  // The end moves with the insertion, here from 5 to 6, or the last member would miss its turn.
  ++pass_.end;
  for (size_t i = at; i < list.size(); ++i) {
    if (!list[i]) continue;
    if (slot) {
      list[i]->*slot = static_cast<int32_t>(i);
    } else {
      list[i]->phaseSlot_[pass_.list] = static_cast<int32_t>(i);
    }
  }
  return true;
}

void Engine::NoteDisabled(Component* c) {
  // Going for good: the pass must not look at it again (a component only disabled stays current).
  if (c == g_phaseCurrent && (c->destroyPending_ || !c->gameObject_ || c->gameObject_->destroyPending_)) {
    g_phaseCurrent = nullptr;
  }
  // Each place is checked against the list, so a stale one (an engine before this one) harms nothing.
  for (int p = 0; p < kPhaseCount; ++p) {
    const auto slot = static_cast<size_t>(c->phaseSlot_[p]);
    if (c->phaseSlot_[p] < 0) continue;
    c->phaseSlot_[p] = -1;
    if (slot >= phases_[p].items.size() || phases_[p].items[slot] != c) continue;
    // Blanked rather than erased, since a running pass goes by index and the other members' stored
    // slots must hold.
    phases_[p].items[slot] = nullptr;
    phases_[p].holes = true;
  }
  if (c->startSlot_ >= 0) {
    const auto slot = static_cast<size_t>(c->startSlot_);
    c->startSlot_ = -1;
    if (slot < startQueue_.size() && startQueue_[slot] == c) startQueue_[slot] = nullptr;
  }
}

// Packs, sorts and renumbers a list, but only when something left, joined or moved since last
// time. Holes go first because the sort reads every entry.
void Engine::PreparePhase(PhaseList& list) {
  const bool moved = list.sortedMoves != moves_;
  if (!list.holes && !list.unsorted && !moved) return;
  if (list.holes) std::erase(list.items, nullptr);
  if (list.unsorted || moved) SortInWalkOrder(list.items.begin(), list.items.end());
  const int p = static_cast<int>(&list - phases_);
  for (size_t i = 0; i < list.items.size(); ++i) list.items[i]->phaseSlot_[p] = static_cast<int32_t>(i);
  list.holes = list.unsorted = false;
  list.sortedMoves = moves_;
}

void Engine::RunStarts() {
  if (startQueue_.empty()) return;
  // Those waiting when the frame began start now, in walk order, with any that an earlier Start
  // turns on further along; the rest enabled on the way start on the next frame, before their
  // first update.
  std::erase(startQueue_, nullptr);
  SortInWalkOrder(startQueue_.begin(), startQueue_.end());
  for (size_t i = 0; i < startQueue_.size(); ++i) startQueue_[i]->startSlot_ = static_cast<int32_t>(i);
  pass_ = {kPhaseCount, 0, startQueue_.size(), nextSerial_, nullptr};
  for (; pass_.index < pass_.end; ++pass_.index) {
    Component* c = startQueue_[pass_.index];
    if (!c) continue;  // it left the queue during an earlier Start
    // Given up before the checks, so a component skipped here can be queued again when it is next
    // enabled.
    c->startSlot_ = -1;
    if (c->started_ || !c->enableCalled_ || c->destroyPending_ || !c->gameObject_->activeInHierarchy()) continue;
    // Set before the call: if Start turns the component off and on, NoteEnabled sends it to its
    // phases and not back to this queue.
    c->started_ = true;
    pass_.current = c;
    Guard(c, "Start", [c] { c->Start(); });
    // pass_.current reads null if Start destroyed the component; one that Start turned off joins
    // when it is enabled again.
    if (pass_.current && c->enableCalled_) JoinPhases(c);
  }
  // pass_.end counts those that joined on the way: 5 waiting and 1 joined gives 6, and whatever
  // lies beyond stays for the next frame.
  const size_t done = pass_.end;
  pass_ = {};
  startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(done));
  std::erase(startQueue_, nullptr);
  for (size_t i = 0; i < startQueue_.size(); ++i) startQueue_[i]->startSlot_ = static_cast<int32_t>(i);
}

void Engine::RunPass(Phase phase, void (Component::*callback)(), const char* name) {
  PhaseList& list = phases_[phase];
  PreparePhase(list);
  // By index: members that leave during the pass become none; those that come wait for the next
  // pass, unless they were there when it began and come later in the walk.
  pass_ = {phase, 0, list.items.size(), nextSerial_, nullptr};
  for (; pass_.index < pass_.end; ++pass_.index) {
    Component* c = list.items[pass_.index];
    // Checked at each turn, as an earlier callback may have switched off this component or its
    // object.
    if (!c || !c->enabled_ || c->destroyPending_ || !c->gameObject_->activeInHierarchy()) continue;
    g_phaseCurrent = c;
    Guard(c, name, [c, callback] { (c->*callback)(); });
  }
  g_phaseCurrent = nullptr;
  pass_ = {};
}

void Engine::AddInvoke(Component* owner, std::function<void()> fn, float delay, float repeat, std::string name) {
  Invocation inv;
  inv.owner = owner;
  inv.ownerLife = owner;
  inv.fn = std::move(fn);
  inv.due = time_.time_ + std::max(0.0f, delay);
  inv.repeat = repeat;
  inv.name = std::move(name);
  invokes_.push_back(std::move(inv));
}

void Engine::CancelInvoke(const Component* owner, const std::string& name) {
  for (auto& inv : invokes_) {
    // Only marked, because RunInvokes may be walking the list by index; an empty name matches all
    // the owner's calls.
    if (inv.owner == owner && (name.empty() || inv.name == name)) inv.cancelled = true;
  }
}

bool Engine::IsInvoking(const Component* owner, const std::string& name) const {
  for (const auto& inv : invokes_) {
    if (!inv.cancelled && inv.owner == owner && (name.empty() || inv.name == name)) return true;
  }
  return false;
}

void Engine::RunInvokes() {
  // Calls added by a callback lie past n and wait for the next frame.
  size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    if (invokes_[i].cancelled) continue;
    if (!invokes_[i].ownerLife) {
      invokes_[i].cancelled = true;
      continue;
    }
    if (invokes_[i].due > time_.time_) continue;
    // Copied out, because a callback that adds a call can make the vector move its elements.
    std::function<void()> fn = invokes_[i].fn;
    Component* owner = invokes_[i].owner;
    if (invokes_[i].repeat > 0.0f) {
      // At most one call per frame: due 1.0 with repeat 0.5 at time 2.2 runs now, is next due at
      // 1.5 and catches up on later frames.
      invokes_[i].due += invokes_[i].repeat;
    } else {
      invokes_[i].cancelled = true;
    }
    Guard(owner, "Invoke", fn);
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const Invocation& i) { return i.cancelled; }),
                 invokes_.end());
}

void Engine::ScheduleDestroy(GameObject* object) { destroyObjects_.push_back(object); }
void Engine::ScheduleDestroy(Component* component) { destroyComponents_.push_back(component); }

namespace {
void Subtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* child : go->transform()->children()) Subtree(child->gameObject(), out);
}
}  // namespace

void Engine::DestroyNow(GameObject* object) {
  std::vector<GameObject*> tree;
  Subtree(object, tree);
  std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
  // All are marked before the first callback, so NoteDisabled sees each component as going for
  // good.
  for (GameObject* go : tree) go->destroyPending_ = true;
  // Parent first, as the original engine tears a tree down.
  for (GameObject* go : tree) {
    for (const auto& c : go->components()) {
      Component* raw = c.get();
      routines_.StopAll(raw);
      CancelInvoke(raw, {});
      if (raw->enableCalled_) {
        raw->enableCalled_ = false;
        NoteDisabled(raw);
        Guard(raw, "OnDisable", [raw] { raw->OnDisable(); });
      }
    }
  }
  // A second walk, so that OnDisable has gone through the whole tree before the first OnDestroy.
  for (GameObject* go : tree) {
    for (const auto& c : go->components()) {
      Component* raw = c.get();
      if (raw->awoken_) Guard(raw, "OnDestroy", [raw] { raw->OnDestroy(); });
      // Again, for routines and calls that the callbacks started.
      routines_.StopAll(raw);
      CancelInvoke(raw, {});
    }
  }
  if (!refs.front()) return;  // a callback already tore it down
  Transform* t = object->transform();
  Scene* scene = object->scene();
  if (t->parent()) {
    auto& list = t->parent()->children_;
    list.erase(std::find(list.begin(), list.end(), t));
    t->parent()->TreeChanged();
    t->parent_ = nullptr;
  } else if (scene) {
    scene->RemoveRoot(object);
  }
  // Free children before parents.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* go = *it;
    if (go->scene()) {
      std::unique_ptr<GameObject> owned = go->scene()->Release(go);
      owned.reset();
    }
  }
  MarkStructureChanged();
}

void Engine::ProcessDestroys() {
  // Callbacks may schedule more destroys, which go in the next round; after 8 rounds the rest wait
  // for the next frame.
  for (int round = 0; round < 8 && (!destroyComponents_.empty() || !destroyObjects_.empty()); ++round) {
    std::vector<Component*> comps;
    // Swapped out, so that callbacks add to an empty list and not to the one being walked.
    comps.swap(destroyComponents_);
    std::vector<Ref<Component>> compRefs(comps.begin(), comps.end());
    for (auto& ref : compRefs) {
      Component* c = ref.get();
      // Null when it is already gone, as with a component scheduled twice.
      if (!c) continue;
      GameObject* go = c->gameObject_;
      if (go->destroyPending_) continue;  // goes with its object
      routines_.StopAll(c);
      CancelInvoke(c, {});
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        NoteDisabled(c);
        Guard(c, "OnDisable", [c] { c->OnDisable(); });
      }
      if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
      go->transform()->ComponentLeaving(c);
      auto& list = go->components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
      MarkHierarchyChanged();
    }
    std::vector<GameObject*> objs;
    objs.swap(destroyObjects_);
    std::vector<Ref<GameObject>> objRefs(objs.begin(), objs.end());
    for (auto& ref : objRefs) {
      if (GameObject* go = ref.get()) DestroyNow(go);
    }
  }
}

namespace {
template <class F>
void Broadcast(Engine& engine, const char* name, F&& call) {
  std::vector<Component*> all;
  for (GameObject* go : engine.ObjectsInOrder()) {
    if (!go->activeInHierarchy()) continue;
    for (const auto& c : go->components()) all.push_back(c.get());
  }
  for (Component* c : all) {
    if (!c->enabled() || !c->IsAlive()) continue;
    Engine::Guard(c, name, [&] { call(c); });
  }
}
}  // namespace

void Engine::SendFocus(bool focus) {
  Application::NoteFocus(focus);
  Broadcast(*this, "OnApplicationFocus", [focus](Component* c) { c->OnApplicationFocus(focus); });
}
void Engine::SendPause(bool paused) {
  Application::NotePause(paused);
  Broadcast(*this, "OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}
void Engine::SendQuit() {
  Broadcast(*this, "OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

void Engine::Frame(float rawDelta) {
  time_.BeginFrame(rawDelta);
  clock_.Advance(rawDelta);
  Service<Input>().BeginFrame();
  RunHooks(FramePhase::Input);
  mainQueue_.Drain();
  // Ahead of the passes, so a component has its Start before its first update.
  RunStarts();

  int steps = 0;
  const double fixed = time_.fixedDeltaTime_;
  // With a fixed step of 0.02, an accumulator of 0.05 gives two steps and leaves 0.01 for the next
  // frame.
  while (time_.fixedAccumulator_ >= fixed && steps < 8) {
    time_.fixedAccumulator_ -= fixed;
    RunPass(kFixedPhase, &Component::FixedUpdate, "FixedUpdate");
    RunHooks(FramePhase::FixedStep);
    routines_.ResumeFixed();
    ++steps;
  }
  // At 0.02, an accumulator of 1 second runs 8 steps, 0.16, and drops the other 0.84.
  if (steps == 8) time_.fixedAccumulator_ = 0.0;  // do not spiral after a long stall

  RunPass(kUpdatePhase, &Component::Update, "Update");
  RunHooks(FramePhase::Update);
  routines_.ResumeNormal();
  RunPass(kLatePhase, &Component::LateUpdate, "LateUpdate");
  RunHooks(FramePhase::LateUpdate);
  RunInvokes();
  routines_.ResumeEndOfFrame();
  // Comes before the Draw hooks, so they work on the tree as the destroys left it.
  ProcessDestroys();
  scenes_->AdvanceLoads();
  scenes_->ProcessSwitch();
  RunHooks(FramePhase::Draw);
  RunHooks(FramePhase::EndOfFrame);
}

}  // namespace engine
