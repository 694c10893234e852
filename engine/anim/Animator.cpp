/*
 * Steps a state machine for the enabled components in a registry and writes the playing clip's
 * keys onto their objects. A step adds scaled time to the state's clock, fires the events and clip
 * ends that the clock passed, takes at most one transition and then poses the object. Handlers run
 * in the middle of a step and may switch state or controller, so the code after them tests
 * current_ again. State pointers lead into the shared controller, so replacing it has to go
 * through Rebind, which drops them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {

// Animators run after every component's Update, as the original engine's animation step does, so a
// trigger set in Update is taken in the same frame.
struct AnimatorRegistry {
  std::vector<Ref<Animator>> animators;
  int hookId = 0;
  AnimatorRegistry() {
    // The hook captures this, so the registry must stay at its address for as long as the hook can
    // run.
    hookId = Engine::Get().AddHook(FramePhase::Update, [this] { Run(); }, 10);
  }
  void Run() {
    // A step runs handlers that may enable or disable animators and so change the list; walking a
    // copy keeps the iteration valid. An animator added meanwhile waits for the next run.
    std::vector<Ref<Animator>> snapshot = animators;
    for (auto& ref : snapshot) {
      Animator* a = ref.get();
      // Tested per animator at its turn, since an earlier step in this loop may have destroyed or
      // disabled it.
      if (!a || !a->isActiveAndEnabled()) continue;
      Engine::Guard(a, "Animator", [a] { a->Step(a->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); });
    }
    animators.erase(std::remove_if(animators.begin(), animators.end(), [](const Ref<Animator>& r) { return !r; }),
                    animators.end());
  }
};

AnimatorRegistry& Registry() { return Engine::Get().Service<AnimatorRegistry>(); }

}  // namespace

// Named handlers are copied, but listeners on the public events, including those added through
// OnStateEnd, are not. The base pose is not copied either: the copy takes its own when it first
// applies keys.
Animator::Animator(const Animator& o)
    : Cloneable<Animator>(o), speed(o.speed), unscaledTime(o.unscaledTime), handlers_(o.handlers_) {
  SetController(o.controller_);
}

void Animator::OnEnable() { Registry().animators.push_back(this); }

void Animator::OnDisable() {
  // Registry() goes through Engine::Get(), so nothing is done once there is no engine.
  if (!Engine::TryGet()) return;
  auto& list = Registry().animators;
  list.erase(std::remove_if(list.begin(), list.end(), [this](const Ref<Animator>& r) { return !r || r.get() == this; }),
             list.end());
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Rebind();
}

// A failed load still installs the null controller, so the animator stops playing what it had and
// false is returned.
bool Animator::SetController(const std::string& name) {
  auto ctrl = AnimatorController::Load(name);
  SetController(ctrl);
  return ctrl != nullptr;
}

// Named handlers and the captured base pose survive this. current_ is cleared before the early
// return because it may point into a controller that has just been released.
void Animator::Rebind() {
  values_.clear();
  current_ = nullptr;
  time_ = 0.0;
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) {
    Value v;
    v.type = p.type;
    v.f = p.defaultFloat;
    v.i = p.defaultInt;
    // A trigger starts unset whatever its default says, or it could cause a transition nobody
    // asked for.
    v.b = p.type == AnimatorParameterType::Trigger ? false : p.defaultBool;
    values_[p.name] = v;
  }
  Enter(controller_->FindState(controller_->defaultState()), 0.0f);
}

// Turns the normalized time into seconds: 0.5 in a state of length 2 starts the clock at 1.0. A
// null state is accepted and leaves the animator idle.
void Animator::Enter(const AnimatorState* state, float normalizedTime) {
  current_ = state;
  time_ = state ? static_cast<double>(normalizedTime) * state->length : 0.0;
  freshEntry_ = true;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (layer != 0) {
    Log::Warning("Animator: only layer 0 exists");
    return;
  }
  const AnimatorState* state = controller_ ? controller_->FindState(stateName) : nullptr;
  if (!state) {
    Log::Warning("Animator: state '" + std::string(stateName) + "' not found on '" +
                 (gameObject() ? gameObject()->name() : std::string("?")) + "'");
    return;
  }
  Enter(state, normalizedTime);
  // Poses the object now instead of at the next step. The events due at the entry time still wait
  // for Step.
  ApplyKeys();
}

bool Animator::HasState(std::string_view stateName) const {
  return controller_ && controller_->FindState(stateName) != nullptr;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (layer != 0 || !current_) return info;
  info.name = current_->name;
  // The clock of a state that does not loop is not clamped, so 3 seconds into a clip of 2 gives
  // 1.5. A state without length counts as finished.
  info.normalizedTime = current_->length > 0.0f ? static_cast<float>(time_ / current_->length) : 1.0f;
  info.speed = current_->speed;
  // Length 2 at state speed 2 gives 1 second. The animator's own speed is not included.
  info.length = current_->speed != 0.0f ? current_->length / std::fabs(current_->speed) : current_->length;
  info.loop = current_->loop;
  return info;
}

Animator::Value* Animator::FindValue(std::string_view name, AnimatorParameterType type, bool warn) {
  auto it = values_.find(name);
  if (it == values_.end()) {
    if (warn) Log::Warning("Animator: parameter '" + std::string(name) + "' does not exist");
    return nullptr;
  }
  // A wrong type is only warned about; the slot is still returned and the setter writes the field
  // of its own type.
  if (it->second.type != type && warn) {
    Log::Warning("Animator: parameter '" + std::string(name) + "' is of another type");
  }
  return &it->second;
}

const Animator::Value* Animator::FindValue(std::string_view name) const {
  auto it = values_.find(name);
  return it == values_.end() ? nullptr : &it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = FindValue(name, AnimatorParameterType::Bool, true)) v->b = value;
}
bool Animator::GetBool(std::string_view name) const {
  const Value* v = FindValue(name);
  return v && v->b;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = FindValue(name, AnimatorParameterType::Int, true)) v->i = value;
}
int Animator::GetInteger(std::string_view name) const {
  const Value* v = FindValue(name);
  return v ? v->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = FindValue(name, AnimatorParameterType::Float, true)) v->f = value;
}
float Animator::GetFloat(std::string_view name) const {
  const Value* v = FindValue(name);
  return v ? v->f : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
  if (Value* v = FindValue(name, AnimatorParameterType::Trigger, true)) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = FindValue(name, AnimatorParameterType::Trigger, true)) v->b = false;
}
bool Animator::HasParameter(std::string_view name) const { return FindValue(name) != nullptr; }

void Animator::SetEventHandler(const std::string& eventName, std::function<void()> fn) {
  handlers_[eventName] = std::move(fn);
}

int Animator::OnStateEnd(const std::string& stateName, std::function<void()> fn) {
  return onStateEnd.AddListener([stateName, fn = std::move(fn)](const std::string& ended) {
    if (ended == stateName) fn();
  });
}

// All conditions must hold, so an empty list passes; a parameter that does not exist fails the
// whole transition. Integers are compared as floats.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const auto& c : t.conditions) {
    const Value* v = FindValue(c.parameter);
    if (!v) return false;
    const float number = v->type == AnimatorParameterType::Int ? static_cast<float>(v->i) : v->f;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        if (!v->b) return false;
        break;
      case AnimatorConditionMode::IfNot:
        if (v->b) return false;
        break;
      case AnimatorConditionMode::Greater:
        if (!(number > c.threshold)) return false;
        break;
      case AnimatorConditionMode::Less:
        if (!(number < c.threshold)) return false;
        break;
      case AnimatorConditionMode::Equals:
        if (number != c.threshold) return false;
        break;
      case AnimatorConditionMode::NotEqual:
        if (number == c.threshold) return false;
        break;
    }
  }
  return true;
}

// Takes the first transition that fits, in the controller's order, and enters its target from time
// 0. One call makes one move at most, so a chain of states needs several steps.
bool Animator::TryTransition() {
  if (!controller_ || !current_) return false;
  const double normalized = current_->length > 0.0f ? time_ / current_->length : 1.0;
  auto fits = [&](const AnimatorTransition& t) {
    if (t.from.empty()) {
      // An empty source stands for any state, the one case where canTransitionToSelf is looked at.
      if (!t.canTransitionToSelf && t.to == current_->name) return false;
    } else if (t.from != current_->name) {
      return false;
    }
    // The slack lets a clip whose length is a whole number of frames leave on its last frame.
    if (t.hasExitTime && normalized < t.exitTime - 1e-5) return false;
    // With neither an exit time nor a condition, a transition would fit at once on every step, so
    // it is never taken.
    if (!t.hasExitTime && t.conditions.empty()) return false;
    return ConditionsHold(t);
  };
  // Transitions from any state come first, as the original engine checks them.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : controller_->transitions()) {
      if ((pass == 0) != t.from.empty() || !fits(t)) continue;
      const AnimatorState* target = controller_->FindState(t.to);
      // A missing target is passed over before any trigger is cleared, so the trigger stays for a
      // later transition.
      if (!target) continue;
      // Uses up just the triggers this transition names; others that are set remain so.
      for (const auto& c : t.conditions) {
        auto it = values_.find(c.parameter);
        if (it != values_.end() && it->second.type == AnimatorParameterType::Trigger) it->second.b = false;
      }
      Enter(target, 0.0f);
      return true;
    }
  }
  return false;
}

// Collects what falls between two clock values, then fires it in time order. In a loop of length
// 1, going from 0.9 to 2.1 gives the ends at 1 and 2 and whatever events lie between, even though
// it is one step.
void Animator::FireCrossed(double from, double to) {
  const AnimatorState* state = current_;
  const double length = state->length;
  struct Due {
    double at;
    int order;  // events before the end at the same moment
    const std::string* name;
  };
  std::vector<Due> due;
  // The start is left out because the previous step already fired what lay on it. Just after entry
  // nothing has, so it is included.
  auto inRange = [&](double at) { return freshEntry_ ? (at >= from && at <= to) : (at > from && at <= to); };
  if (state->loop && length > 0.0) {
    const long first = static_cast<long>(std::floor(from / length));
    const long last = static_cast<long>(std::floor(to / length));
    for (long k = first; k <= last; ++k) {
      for (const auto& e : state->events) {
        const double at = k * length + e.time;
        if (inRange(at)) due.push_back({at, 0, &e.name});
      }
      const double end = (k + 1) * length;
      if (inRange(end)) due.push_back({end, 1, nullptr});
    }
  } else {
    // A looping state of zero length also comes here, which avoids dividing by zero; entered at
    // time 0, it reports one end.
    for (const auto& e : state->events) {
      if (inRange(e.time)) due.push_back({e.time, 0, &e.name});
    }
    if (inRange(length)) due.push_back({length, 1, nullptr});
  }
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
    return a.at != b.at ? a.at < b.at : a.order < b.order;
  });
  // Copied because a listener may replace the controller while it still holds the reference passed
  // to it.
  const std::string stateName = state->name;
  for (const auto& d : due) {
    if (current_ != state) return;  // a handler switched state
    if (d.name) {
      std::string name = *d.name;
      onAnimationEvent.Invoke(name);
      if (auto it = handlers_.find(name); it != handlers_.end() && it->second) {
        // The copy keeps the function alive if it replaces its own entry through SetEventHandler.
        auto fn = it->second;
        fn();
      }
    } else {
      onStateEnd.Invoke(stateName);
    }
  }
}

void Animator::Step(float dt) {
  if (!controller_) return;
  if (!current_) Enter(controller_->FindState(controller_->defaultState()), 0.0f);
  if (!current_) return;
  const double previous = time_;
  const double advance = static_cast<double>(dt) * speed * current_->speed;
  // Negative speeds hold the clock still instead of running it backwards. With dt 0.1, speed 2 and
  // state speed 1.5 it gains 0.3.
  time_ += std::max(0.0, advance);
  // A frozen animator still fires the events at its entry time, once.
  if (advance > 0.0 || freshEntry_) {
    const AnimatorState* before = current_;
    FireCrossed(previous, time_);
    // If a handler switched state, the flag now belongs to the new state, whose first events are
    // still due.
    if (current_ == before) freshEntry_ = false;
  }
  // Comes after the events, so the end of a clip is reported before its exit transition leaves it,
  // and before the keys, so the object shows the state just entered.
  TryTransition();
  ApplyKeys();
}

void Animator::ApplyKeys() {
  if (!current_ || current_->curves.empty() || !gameObject()) return;
  Transform* t = transform();
  // Taken once, before the first key is written; taken later, it would include the animation's own
  // offsets and they would add up.
  if (!haveBase_) {
    haveBase_ = true;
    basePosition_ = t->localPosition();
    baseScale_ = t->localScale();
    baseRotation_ = t->localRotationZ();
  }
  const double length = current_->length;
  double clipTime = time_;
  // At 2.5 seconds a looping clip of length 1 is read at 0.5, while one that does not loop holds
  // its last pose.
  if (length > 0.0) clipTime = current_->loop ? std::fmod(time_, length) : std::min(time_, length);
  const float at = static_cast<float>(clipTime);
  for (const auto& curve : current_->curves) {
    const Vector3 v = curve.Evaluate(at);
    if (curve.property == "scale") {
      // Scale replaces the object's value, whereas position and rotation are added to the base:
      // base x 3 with key x 1 gives 4. Properties the state has no curve for keep what was last
      // written.
      t->setLocalScale(v);
    } else if (curve.property == "position") {
      t->setLocalPosition(basePosition_ + v);
    } else if (curve.property == "rotation") {
      t->setLocalRotationZ(baseRotation_ + v.x);
    } else if (curve.property == "alpha") {
      if (auto* group = GetComponent<CanvasGroup>()) group->alpha = v.x;
      onAlpha.Invoke(v.x);
    }
  }
}

}  // namespace engine
