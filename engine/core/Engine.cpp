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
  scenes_->UnloadAll();
  routines_.Clear();
  hooks_.clear();
  invokes_.clear();
  scenes_.reset();
  // Services go in the reverse order of their making.
  while (!serviceOrder_.empty()) serviceOrder_.pop_back();
  services_.clear();
  g_current = nullptr;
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
  std::stable_sort(hooks_.begin(), hooks_.end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
  return id;
}

void Engine::RemoveHook(int id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
               hooks_.end());
}

void Engine::RunHooks(FramePhase phase) {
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

const std::vector<GameObject*>& Engine::ObjectsInOrder() {
  if (orderVersion_ != hierarchyVersion_) {
    order_.clear();
    for (Scene* scene : scenes_->loaded()) scene->CollectInOrder(order_);
    orderVersion_ = hierarchyVersion_;
  }
  return order_;
}

void Engine::CollectComponents() {
  if (componentsVersion_ == hierarchyVersion_ && !components_.empty()) return;
  const auto& objects = ObjectsInOrder();
  components_.clear();
  for (GameObject* go : objects) {
    for (const auto& c : go->components()) components_.push_back(c.get());
  }
  componentsVersion_ = hierarchyVersion_;
}

void Engine::RunStarts() {
  CollectComponents();
  std::vector<Component*> snapshot = components_;
  for (Component* c : snapshot) {
    if (c->started_ || !c->awoken_ || !c->enabled_ || c->destroyPending_) continue;
    if (!c->gameObject_->activeInHierarchy()) continue;
    c->started_ = true;
    Guard(c, "Start", [c] { c->Start(); });
  }
}

void Engine::RunPass(void (Component::*callback)(), const char* name) {
  CollectComponents();
  std::vector<Component*> snapshot = components_;
  for (Component* c : snapshot) {
    if (!c->started_ || !c->enabled_ || c->destroyPending_) continue;
    if (!c->gameObject_->activeInHierarchy()) continue;
    Guard(c, name, [c, callback] { (c->*callback)(); });
  }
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
  size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    if (invokes_[i].cancelled) continue;
    if (!invokes_[i].ownerLife) {
      invokes_[i].cancelled = true;
      continue;
    }
    if (invokes_[i].due > time_.time_) continue;
    std::function<void()> fn = invokes_[i].fn;
    Component* owner = invokes_[i].owner;
    if (invokes_[i].repeat > 0.0f) {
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
  for (GameObject* go : tree) go->destroyPending_ = true;
  // Parent first, as the original engine tears a tree down.
  for (GameObject* go : tree) {
    for (const auto& c : go->components()) {
      Component* raw = c.get();
      routines_.StopAll(raw);
      CancelInvoke(raw, {});
      if (raw->enableCalled_) {
        raw->enableCalled_ = false;
        Guard(raw, "OnDisable", [raw] { raw->OnDisable(); });
      }
    }
  }
  for (GameObject* go : tree) {
    for (const auto& c : go->components()) {
      Component* raw = c.get();
      if (raw->awoken_) Guard(raw, "OnDestroy", [raw] { raw->OnDestroy(); });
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
  MarkHierarchyChanged();
}

void Engine::ProcessDestroys() {
  for (int round = 0; round < 8 && (!destroyComponents_.empty() || !destroyObjects_.empty()); ++round) {
    std::vector<Component*> comps;
    comps.swap(destroyComponents_);
    std::vector<Ref<Component>> compRefs(comps.begin(), comps.end());
    for (auto& ref : compRefs) {
      Component* c = ref.get();
      if (!c) continue;
      GameObject* go = c->gameObject_;
      if (go->destroyPending_) continue;  // goes with its object
      routines_.StopAll(c);
      CancelInvoke(c, {});
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        Guard(c, "OnDisable", [c] { c->OnDisable(); });
      }
      if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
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
  RunStarts();

  int steps = 0;
  const double fixed = time_.fixedDeltaTime_;
  while (time_.fixedAccumulator_ >= fixed && steps < 8) {
    time_.fixedAccumulator_ -= fixed;
    RunPass(&Component::FixedUpdate, "FixedUpdate");
    RunHooks(FramePhase::FixedStep);
    routines_.ResumeFixed();
    ++steps;
  }
  if (steps == 8) time_.fixedAccumulator_ = 0.0;  // do not spiral after a long stall

  RunPass(&Component::Update, "Update");
  RunHooks(FramePhase::Update);
  routines_.ResumeNormal();
  RunPass(&Component::LateUpdate, "LateUpdate");
  RunHooks(FramePhase::LateUpdate);
  RunInvokes();
  routines_.ResumeEndOfFrame();
  ProcessDestroys();
  scenes_->AdvanceLoads();
  scenes_->ProcessSwitch();
  RunHooks(FramePhase::Draw);
  RunHooks(FramePhase::EndOfFrame);
}

}  // namespace engine
