// The state machine an Animator runs: states with clip lengths, parameters, and transitions between
// states. Built in code or read from content/animators/NAME.json.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;   // normalized time of the source state
  float duration = 0.0f;   // blending is not drawn: every transition switches at once
  bool canTransitionToSelf = true;  // for transitions from any state

  AnimatorTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0.0f) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
  }
  AnimatorTransition& ExitTime(float normalized) {
    hasExitTime = true;
    exitTime = normalized;
    return *this;
  }
};

// A key of a clip's property curve; scale and position use all of value, alpha and rotation value.x.
struct AnimatorKey {
  float time = 0.0f;
  Vector3 value;
};

// A property of the object a clip moves: "scale" (local scale), "position" (offset from where the
// object stood), "rotation" (degrees added about z), "alpha" (a canvas group on the object).
struct AnimatorCurve {
  std::string property;
  std::vector<AnimatorKey> keys;
  Vector3 Evaluate(float time) const;
};

struct AnimatorClipEvent {
  float time = 0.0f;  // seconds into the clip
  std::string name;
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds of the clip at speed 1
  bool loop = false;
  float speed = 1.0f;
  std::vector<AnimatorClipEvent> events;
  std::vector<AnimatorCurve> curves;
};

class AnimatorController {
 public:
  AnimatorController() = default;
  explicit AnimatorController(std::string name) : name_(std::move(name)) {}

  // Reads content/animators/NAME.json once and keeps it; a missing or malformed file logs and gives none.
  static std::shared_ptr<const AnimatorController> Load(const std::string& name);
  // Reads the JSON text; none (and the reason in error) when it is malformed.
  static std::shared_ptr<AnimatorController> Parse(std::string_view text, const std::string& name,
                                                   std::string* error = nullptr);
  static void ClearCache();

  const std::string& name() const { return name_; }

  // The first state added becomes the default unless one is set.
  AnimatorState& AddState(std::string name, float length = 1.0f, bool loop = false, float speed = 1.0f);
  AnimatorParameter& AddParameter(std::string name, AnimatorParameterType type);
  AnimatorTransition& AddTransition(std::string from, std::string to);
  AnimatorTransition& AddAnyStateTransition(std::string to);
  void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

  const AnimatorState* FindState(std::string_view name) const;
  const std::string& defaultState() const { return defaultState_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

 private:
  std::string name_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorTransition> transitions_;
  std::string defaultState_;
};

}  // namespace engine
