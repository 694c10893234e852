/*
 * Builds TweenStates and registers them with the TweenManager as they are made, so they run on a
 * later update with no further call. A value tween wraps a getter, a setter and shared end values
 * in the state's capture, apply and makeFrom functions; most transform tweens are thin layers over
 * that, tied to the object's life as well. Calls that work by target or id walk the manager's live
 * tweens through Each, which does not visit tweens inside sequences.
 */
#include "engine/anim/Tweens.h"

#include <cmath>
#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/anim/TweenState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float Add(float a, float b) { return a + b; }
Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
float Sub(float a, float b) { return a - b; }
Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
float Mul(float a, float s) { return a * s; }
Vector2 Mul(Vector2 a, float s) { return a * s; }
Vector3 Mul(Vector3 a, float s) { return a * s; }
Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

// One copy is shared by the capture, apply and makeFrom lambdas. Until capture runs, to may still
// hold an offset; afterwards both ends are absolute.
template <class T>
struct ValueEnds {
  T from{};
  T to{};
  bool fromGiven = false;  // From(): the start was fixed when the tween was made
};

template <class T>
std::shared_ptr<TweenState> MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T to,
                                           float duration) {
  auto state = std::make_shared<TweenState>();
  auto ends = std::make_shared<ValueEnds<T>>();
  ends->to = to;
  state->duration = std::max(0.0f, duration);
  // Holding the shared_ptr in the lambdas instead would make the state own itself and never be
  // freed.
  TweenState* raw = state.get();  // the lambdas live inside the state, so the raw pointer outlives them
  state->capture = [raw, ends, getter] {
    if (ends->fromGiven) return;
    ends->from = getter();
    // With a getter value of 3 and an offset of 5 the end becomes 8. Goto runs capture just once,
    // so a rewind does not add the offset again.
    if (raw->relative) ends->to = Add(ends->from, ends->to);
  };
  state->apply = [ends, setter](float eased, int increments) {
    // Writes the end value itself, since from + (to - from) can miss it by a rounding error.
    if (eased == 1.0f && increments == 0) {
      setter(ends->to);
      return;
    }
    const T delta = Sub(ends->to, ends->from);
    // Finished incremental loops add whole deltas: from 0 to 10 with 2 increments and eased 0.5
    // gives 25.
    setter(Add(ends->from, Mul(delta, static_cast<float>(increments) + eased)));
  };
  // Swaps the ends: the given value becomes the start and the current one the end. fromGiven then
  // stops capture from reading the target, which by now shows the start value written here.
  state->makeFrom = [raw, ends, getter, setter] {
    T current = getter();
    T start = raw->relative ? Add(current, ends->to) : ends->to;
    ends->from = start;
    ends->to = current;
    ends->fromGiven = true;
    setter(start);
  };
  TweenManager::Get().Add(state);
  return state;
}

// No target is set here, so unless SetTarget is called, whatever the getter and setter refer to
// must outlive the tween.
template <class T>
Tween MakeTween(std::function<T()> getter, std::function<void(T)> setter, T to, float duration) {
  return Tween(MakeValueTween<T>(std::move(getter), std::move(setter), to, duration));
}

// The setters hold a raw Transform pointer; Advance, Goto and Rewind check this life before they
// use it. t must not be null, hence the Missing check in the callers.
Tween OnTransform(Transform* t, std::shared_ptr<TweenState> state) {
  state->targetKey = t;
  state->targetLife = t->gameObject()->life();
  return Tween(std::move(state));
}

// Answers true for null, after a warning; the callers then return an empty Tween, which can still
// be chained.
bool Missing(const void* t, const char* what) {
  if (t) return false;
  Log::Warning(std::string("Tweens: ") + what + " without a transform");
  return true;
}

}  // namespace

Tween Tweens::To(std::function<float()> g, std::function<void(float)> s, float to, float d) {
  return MakeTween<float>(std::move(g), std::move(s), to, d);
}
Tween Tweens::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 to, float d) {
  return MakeTween<Vector2>(std::move(g), std::move(s), to, d);
}
Tween Tweens::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 to, float d) {
  return MakeTween<Vector3>(std::move(g), std::move(s), to, d);
}
Tween Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color to, float d) {
  return MakeTween<Color>(std::move(g), std::move(s), to, d);
}

Tween Tweens::Move(Transform* t, Vector3 to, float duration) {
  if (Missing(t, "Move")) return {};
  return OnTransform(t, MakeValueTween<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->setPosition(v); },
                                                to, duration));
}

Tween Tweens::MoveX(Transform* t, float to, float duration) {
  if (Missing(t, "MoveX")) return {};
  return OnTransform(t, MakeValueTween<float>([t] { return t->position().x; },
                                              [t](float v) {
                                                // Reads the position afresh on each write and
                                                // changes just x, so a MoveY can run at the same
                                                // time.
                                                Vector3 p = t->position();
                                                p.x = v;
                                                t->setPosition(p);
                                              },
                                              to, duration));
}

Tween Tweens::MoveY(Transform* t, float to, float duration) {
  if (Missing(t, "MoveY")) return {};
  return OnTransform(t, MakeValueTween<float>([t] { return t->position().y; },
                                              [t](float v) {
                                                Vector3 p = t->position();
                                                p.y = v;
                                                t->setPosition(p);
                                              },
                                              to, duration));
}

// The whole vector is written each frame, so a MoveLocalX running beside it competes for x, and
// the one later in the manager's list wins.
Tween Tweens::MoveLocal(Transform* t, Vector3 to, float duration) {
  if (Missing(t, "MoveLocal")) return {};
  return OnTransform(t, MakeValueTween<Vector3>([t] { return t->localPosition(); },
                                                [t](Vector3 v) { t->setLocalPosition(v); }, to, duration));
}

Tween Tweens::MoveLocalX(Transform* t, float to, float duration) {
  if (Missing(t, "MoveLocalX")) return {};
  return OnTransform(t, MakeValueTween<float>([t] { return t->localPosition().x; },
                                              [t](float v) {
                                                Vector3 p = t->localPosition();
                                                p.x = v;
                                                t->setLocalPosition(p);
                                              },
                                              to, duration));
}

Tween Tweens::MoveLocalY(Transform* t, float to, float duration) {
  if (Missing(t, "MoveLocalY")) return {};
  return OnTransform(t, MakeValueTween<float>([t] { return t->localPosition().y; },
                                              [t](float v) {
                                                Vector3 p = t->localPosition();
                                                p.y = v;
                                                t->setLocalPosition(p);
                                              },
                                              to, duration));
}

Tween Tweens::Scale(Transform* t, Vector3 to, float duration) {
  if (Missing(t, "Scale")) return {};
  return OnTransform(t, MakeValueTween<Vector3>([t] { return t->localScale(); },
                                                [t](Vector3 v) { t->setLocalScale(v); }, to, duration));
}

Tween Tweens::Scale(Transform* t, float to, float duration) { return Scale(t, Vector3(to, to, to), duration); }

Tween Tweens::ScaleX(Transform* t, float to, float duration) {
  if (Missing(t, "ScaleX")) return {};
  return OnTransform(t, MakeValueTween<float>([t] { return t->localScale().x; },
                                              [t](float v) {
                                                Vector3 s = t->localScale();
                                                s.x = v;
                                                t->setLocalScale(s);
                                              },
                                              to, duration));
}

Tween Tweens::ScaleY(Transform* t, float to, float duration) {
  if (Missing(t, "ScaleY")) return {};
  return OnTransform(t, MakeValueTween<float>([t] { return t->localScale().y; },
                                              [t](float v) {
                                                Vector3 s = t->localScale();
                                                s.y = v;
                                                t->setLocalScale(s);
                                              },
                                              to, duration));
}

Tween Tweens::RotateZ(Transform* t, float degrees, float duration) {
  if (Missing(t, "RotateZ")) return {};
  // Interpolates the plain number and does not look for the shorter way round: from 350 to 10 it
  // turns back through 340 degrees.
  return OnTransform(t, MakeValueTween<float>([t] { return t->localRotationZ(); },
                                              [t](float v) { t->setLocalRotationZ(v); }, degrees, duration));
}

Tween Tweens::AnchorPos(RectTransform* t, Vector2 to, float duration) {
  if (Missing(t, "AnchorPos")) return {};
  return OnTransform(t, MakeValueTween<Vector2>([t] { return t->anchoredPosition(); },
                                                [t](Vector2 v) { t->setAnchoredPosition(v); }, to, duration));
}

Tween Tweens::SizeDelta(RectTransform* t, Vector2 to, float duration) {
  if (Missing(t, "SizeDelta")) return {};
  return OnTransform(t, MakeValueTween<Vector2>([t] { return t->sizeDelta(); },
                                                [t](Vector2 v) { t->setSizeDelta(v); }, to, duration));
}

Tween Tweens::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  if (Missing(t, "PunchScale")) return {};
  auto state = std::make_shared<TweenState>();
  auto base = std::make_shared<Vector3>();
  state->duration = std::max(0.0f, duration);
  // The default ease would make the swings uneven; linear progress keeps them equally long.
  state->ease = Ease::Linear;
  // Each frame is computed from this base, so errors do not add up. No makeFrom is set, so From
  // does nothing here.
  state->capture = [t, base] { *base = t->localScale(); };
  const float swings = static_cast<float>(std::max(1, vibrato));
  const float damping = std::clamp(elasticity, 0.0f, 1.0f);
  state->apply = [t, base, punch, swings, damping](float p, int) {
    // A decaying sine: out along the punch, back past the start by elasticity, settling at the start.
    const float decay = 1.0f - p;
    // Each swing is half a sine wave, so 10 swings alternate five out and five back. At p 0.05 the
    // wave is 1 and the amount 0.95; at 0.15 it is -1, and with damping 0.5 the amount is -0.425.
    const float wave = std::sin(p * swings * 3.14159265f);
    const float amount = p >= 1.0f ? 0.0f : decay * (wave >= 0.0f ? wave : wave * damping);
    t->setLocalScale(*base + punch * amount);
  };
  TweenManager::Get().Add(state);
  return OnTransform(t, std::move(state));
}

// The duration stays 0, so the first position at or past the delay both starts and completes the
// tween. Since fn is stored as onComplete, completing early calls it at once, a plain kill drops
// it, and OnComplete on the returned handle replaces it. A delay of 0 still waits for the manager
// to run the tween.
Tween Tweens::DelayedCall(float delay, std::function<void()> fn, bool unscaledTime) {
  auto state = std::make_shared<TweenState>();
  state->delay = std::max(0.0f, delay);
  state->ease = Ease::Linear;
  state->unscaled = unscaledTime;
  state->onComplete = std::move(fn);
  TweenManager::Get().Add(state);
  return Tween(std::move(state));
}

// Starts with no content and a duration of 0, so content has to go in before the manager runs it:
// left empty with default settings, it completes and is auto-killed on its first frame.
Sequence Tweens::NewSequence() {
  auto state = std::make_shared<TweenState>();
  state->isSequence = true;
  state->ease = Ease::Linear;
  TweenManager::Get().Add(state);
  return Sequence(std::move(state));
}

namespace {
// Counts before calling act, so a tween that act kills is still in the answer.
template <class Pred, class Act>
int Each(Pred pred, Act act) {
  int n = 0;
  TweenManager::Get().ForEach([&](TweenState& t) {
    if (!pred(t)) return;
    ++n;
    act(t);
  });
  return n;
}

// Auto-kill otherwise happens in Advance, which this path skips. An endless tween ignores
// Complete, so it is left running.
void CompleteAndMaybeKill(TweenState& t) {
  t.Complete();
  if (t.completed && t.autoKill) t.Kill(false);
}
}  // namespace

int Tweens::Kill(const void* target, bool complete) {
  // Tweens with no target have a null key, so a null here would match them all.
  if (!target) return 0;
  return Each([target](TweenState& t) { return t.targetKey == target; },
              [complete](TweenState& t) { t.Kill(complete); });
}

int Tweens::KillById(std::string_view id, bool complete) {
  // Tweens without an id hold an empty one; the check keeps an empty argument from matching them.
  return Each([id](TweenState& t) { return !t.id.empty() && t.id == id; },
              [complete](TweenState& t) { t.Kill(complete); });
}

int Tweens::KillAll(bool complete) {
  // Works on ForEach's snapshot, so a tween made by an OnKill callback during the pass survives.
  return Each([](TweenState&) { return true; }, [complete](TweenState& t) { t.Kill(complete); });
}

int Tweens::Complete(const void* target) {
  if (!target) return 0;
  return Each([target](TweenState& t) { return t.targetKey == target; }, CompleteAndMaybeKill);
}

int Tweens::Pause(const void* target) {
  if (!target) return 0;
  return Each([target](TweenState& t) { return t.targetKey == target; },
              [](TweenState& t) { t.playing = false; });
}

int Tweens::Play(const void* target) {
  if (!target) return 0;
  // Lifts a pause but does not replay a finished tween, since Advance stops at completed ones;
  // that takes Restart.
  return Each([target](TweenState& t) { return t.targetKey == target; },
              [](TweenState& t) { t.playing = true; });
}

bool Tweens::IsTweening(const void* target) {
  // A tween waiting out its delay counts; a paused or finished one does not.
  return Each([target](TweenState& t) { return target && t.targetKey == target && t.playing && !t.completed; },
              [](TweenState&) {}) > 0;
}

int Tweens::activeCount() { return TweenManager::Get().activeCount(); }

}  // namespace engine
