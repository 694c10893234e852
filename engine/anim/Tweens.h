// Makes tweens (move, scale, rotate, any value through a getter and setter) and controls them by target.
#pragma once
#include <functional>
#include <string_view>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Object;
class Transform;
class RectTransform;

class Tweens {
 public:
  // Any value: the getter is read when the tween starts, the setter written every frame.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);

  // Transform tweens take the transform as their target and die with its object.
  static Tween Move(Transform* t, Vector3 to, float duration);
  static Tween MoveX(Transform* t, float to, float duration);
  static Tween MoveY(Transform* t, float to, float duration);
  static Tween MoveLocal(Transform* t, Vector3 to, float duration);
  static Tween MoveLocalX(Transform* t, float to, float duration);
  static Tween MoveLocalY(Transform* t, float to, float duration);
  static Tween Scale(Transform* t, Vector3 to, float duration);
  static Tween Scale(Transform* t, float to, float duration);
  static Tween ScaleX(Transform* t, float to, float duration);
  static Tween ScaleY(Transform* t, float to, float duration);
  // The local rotation about z, in degrees.
  static Tween RotateZ(Transform* t, float degrees, float duration);
  static Tween AnchorPos(RectTransform* t, Vector2 to, float duration);
  static Tween SizeDelta(RectTransform* t, Vector2 to, float duration);
  // Kicks the local scale by punch and springs back to where it was, vibrato times.
  static Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  // Calls fn after the delay, as a tween (killable, unscaled when asked).
  static Tween DelayedCall(float delay, std::function<void()> fn, bool unscaledTime = false);
  static Sequence NewSequence();

  // Kill, complete, pause or play every tween of a target (as set by SetTarget or a transform tween);
  // each answers how many tweens it touched.
  static int Kill(const void* target, bool complete = false);
  static int Kill(const Object* target, bool complete = false) { return Kill(static_cast<const void*>(target), complete); }
  static int KillById(std::string_view id, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(const void* target);
  static int Pause(const void* target);
  static int Play(const void* target);
  static bool IsTweening(const void* target);
  static int Complete(const Object* t) { return Complete(static_cast<const void*>(t)); }
  static int Pause(const Object* t) { return Pause(static_cast<const void*>(t)); }
  static int Play(const Object* t) { return Play(static_cast<const void*>(t)); }
  static bool IsTweening(const Object* t) { return IsTweening(static_cast<const void*>(t)); }
  // Live tweens the manager runs, those waiting for the next frame included.
  static int activeCount();
};

}  // namespace engine
