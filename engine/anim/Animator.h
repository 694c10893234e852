// Runs an AnimatorController on an object: the current state and its clip time, the parameters,
// transitions, clip events and the clip's property keys on the object.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace engine {

// What GetCurrentAnimatorStateInfo answers about the state playing.
struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0.0f;  // whole loops plus the fraction of the current one
  float length = 0.0f;          // seconds of one loop at the state's speed
  bool loop = false;
  float speed = 1.0f;
  bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

class Animator : public Cloneable<Animator> {
 public:
  Animator() = default;
  // A copy shares the controller and starts again from its default state.
  Animator(const Animator& o);

  // 0 freezes the clip; transitions on parameters still happen.
  float speed = 1.0f;
  // Runs on unscaled time (moves while the time scale is 0).
  bool unscaledTime = false;
  // Each time a clip reaches its end (every loop of a looping one), with the state's name.
  Event<const std::string&> onStateEnd;
  // Every clip event, with its name; handlers set by name with SetEventHandler also run.
  Event<const std::string&> onAnimationEvent;
  // The value an "alpha" key sets, for drawables that fade themselves; a canvas group on the
  // object follows it as well.
  Event<float> onAlpha;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  // Loads content/animators/NAME.json.
  bool SetController(const std::string& name);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // Switches to the state now, at the given normalized time. Only layer 0 exists.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
  bool HasState(std::string_view stateName) const;
  bool HasState(int layer, std::string_view stateName) const { return layer == 0 && HasState(stateName); }
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  bool IsInTransition(int /*layer*/) const { return false; }

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  // Stays set until a transition uses it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool HasParameter(std::string_view name) const;

  // Runs fn whenever a clip event of that name fires.
  void SetEventHandler(const std::string& eventName, std::function<void()> fn);
  // Runs fn whenever the named state's clip reaches its end.
  int OnStateEnd(const std::string& stateName, std::function<void()> fn);

  // Back to the default state with the parameters at their defaults.
  void Rebind();
  // One step of the state machine by dt seconds of clip time (before speed); the frame hook calls it.
  void Step(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Value {
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  Value* FindValue(std::string_view name, AnimatorParameterType type, bool warn);
  const Value* FindValue(std::string_view name) const;
  void Enter(const AnimatorState* state, float normalizedTime);
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool TryTransition();
  void FireCrossed(double from, double to);
  void ApplyKeys();

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, Value, std::less<>> values_;
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
  const AnimatorState* current_ = nullptr;
  double time_ = 0.0;       // seconds into the current state (loops included)
  bool freshEntry_ = false;  // events at time 0 of a state just entered are still due
  bool haveBase_ = false;
  Vector3 basePosition_;
  Vector3 baseScale_;
  float baseRotation_ = 0.0f;
};

}  // namespace engine
