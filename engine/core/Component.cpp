/*
 * Ties a component's switches, routines and timed calls to the running engine, which keeps the
 * lists and does the work. Turning a component on or off updates those lists before OnEnable or
 * OnDisable runs, and enableCalled_ keeps the two callbacks in pairs.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// TryGet, because a component may go when no engine runs. The engine holds bare pointers to it, so
// its routines and list places must be given up here.
Component::~Component() {
  if (Engine* e = Engine::TryGet()) {
    e->routines().StopAll(this);
    e->NoteDisabled(this);
  }
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyPending_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // On an inactive object only the flag changes; no callback runs.
  if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
  gameObject_->transform()->ComponentSwitched(this);
  if (value) {
    if (!awoken_) {
      // Set before the call, so Awake runs once even if it switches the component itself.
      awoken_ = true;
      Engine::Guard(this, "Awake", [this] { Awake(); });
    }
    if (!enableCalled_) {
      enableCalled_ = true;
      Engine::Get().NoteEnabled(this);
      Engine::Guard(this, "OnEnable", [this] { OnEnable(); });
    }
  } else if (enableCalled_) {
    // Cleared first, so a switch made inside OnDisable sees the component as already off.
    enableCalled_ = false;
    Engine::Get().NoteDisabled(this);
    Engine::Guard(this, "OnDisable", [this] { OnDisable(); });
  }
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string name) {
  if (!gameObject_ || !gameObject_->activeInHierarchy()) {
    Log::Warning("Engine: routine not started because '" + this->name() + "' is inactive");
    return {};
  }
  return Engine::Get().routines().Start(this, std::move(routine), std::move(name));
}

void Component::StopCoroutine(const std::string& name) { Engine::Get().routines().StopByName(this, name); }
void Component::StopCoroutine(RoutineHandle handle) { Engine::Get().routines().Stop(handle.id); }
void Component::StopAllCoroutines() { Engine::Get().routines().StopAll(this); }

void Component::Invoke(std::function<void()> fn, float seconds, std::string name) {
  // A repeat of 0 makes it run once.
  Engine::Get().AddInvoke(this, std::move(fn), seconds, 0.0f, std::move(name));
}

void Component::InvokeRepeating(std::function<void()> fn, float seconds, float repeat, std::string name) {
  Engine::Get().AddInvoke(this, std::move(fn), seconds, repeat, std::move(name));
}

void Component::CancelInvoke(const std::string& name) { Engine::Get().CancelInvoke(this, name); }

bool Component::IsInvoking(const std::string& name) const { return Engine::Get().IsInvoking(this, name); }

}  // namespace engine
