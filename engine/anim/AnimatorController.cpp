/*
 * Builds state machine descriptions from JSON text and keeps the loaded ones in a cache shared by
 * their users. Loading looks in the cache first, then reads the file and parses it through the
 * same add methods that code can call to build a controller by hand. The small readers throw on
 * bad input, and the parser turns any standard exception into a null result with a message, so a
 * half-built controller never gets out. Curve evaluation and state lookup serve playback.
 */
#include "engine/anim/AnimatorController.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
  return cache;
}

// One number fills all three axes, so 0.5 gives (0.5, 0.5, 0.5), which suits uniform scale as well
// as properties read from x alone. In an array a missing third element gives z 0, and elements
// past the third are ignored.
Vector3 ReadValue(const nlohmann::json& v) {
  if (v.is_number()) {
    float f = v.get<float>();
    return {f, f, f};
  }
  if (v.is_array()) {
    Vector3 out;
    if (v.size() > 0) out.x = v[0].get<float>();
    if (v.size() > 1) out.y = v[1].get<float>();
    out.z = v.size() > 2 ? v[2].get<float>() : 0.0f;
    return out;
  }
  throw std::runtime_error("a key value must be a number or an array");
}

// Matching is case sensitive, and an unknown word throws, which rejects the whole controller.
AnimatorConditionMode ReadMode(const std::string& op) {
  if (op == "if" || op == "true" || op == "trigger") return AnimatorConditionMode::If;
  if (op == "ifnot" || op == "false") return AnimatorConditionMode::IfNot;
  if (op == ">" || op == "greater") return AnimatorConditionMode::Greater;
  if (op == "<" || op == "less") return AnimatorConditionMode::Less;
  if (op == "==" || op == "equals") return AnimatorConditionMode::Equals;
  if (op == "!=" || op == "notequal") return AnimatorConditionMode::NotEqual;
  throw std::runtime_error("unknown condition '" + op + "'");
}

AnimatorParameterType ReadType(const std::string& t) {
  if (t == "bool") return AnimatorParameterType::Bool;
  if (t == "int") return AnimatorParameterType::Int;
  if (t == "float") return AnimatorParameterType::Float;
  if (t == "trigger") return AnimatorParameterType::Trigger;
  throw std::runtime_error("unknown parameter type '" + t + "'");
}

}  // namespace

// Holds the first value before the first key and the last value after the last one, and blends
// linearly between. Keys must be in ascending time, as nothing sorts them here. With value 0 at
// time 0 and 10 at time 2, time 0.5 gives t 0.25 and so 2.5.
Vector3 AnimatorCurve::Evaluate(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time <= keys[i].time) {
      const AnimatorKey& a = keys[i - 1];
      const AnimatorKey& b = keys[i];
      const float span = b.time - a.time;
      const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
      return Vector3::Lerp(a.value, b.value, t);
    }
  }
  return keys.back().value;
}

AnimatorState& AnimatorController::AddState(std::string name, float length, bool loop, float speed) {
  // The first state added becomes the default unless another is set. The name is copied here,
  // before it is moved into the state below.
  if (defaultState_.empty()) defaultState_ = name;
  AnimatorState s;
  s.name = std::move(name);
  s.length = length;
  s.loop = loop;
  s.speed = speed;
  states_.push_back(std::move(s));
  return states_.back();
}

AnimatorParameter& AnimatorController::AddParameter(std::string name, AnimatorParameterType type) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = type;
  parameters_.push_back(std::move(p));
  return parameters_.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

// Stores an empty source name, which Animator reads as any state.
AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) { return AddTransition({}, std::move(to)); }

// With duplicate names the first one added wins. The pointer leads into this controller, so the
// caller must keep the controller alive while using it.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const auto& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, const std::string& name,
                                                              std::string* error) {
  try {
    const auto doc = nlohmann::json::parse(text);
    auto ctrl = std::make_shared<AnimatorController>(name);
    for (const auto& p : doc.value("parameters", nlohmann::json::array())) {
      auto& param = ctrl->AddParameter(p.at("name").get<std::string>(), ReadType(p.value("type", "bool")));
      if (p.contains("default")) {
        const auto& d = p["default"];
        if (d.is_boolean()) param.defaultBool = d.get<bool>();
        if (d.is_number()) {
          // A number sets both fields whatever the declared type: 2.7 gives the float 2.7 and the
          // integer 2.
          param.defaultFloat = d.get<float>();
          param.defaultInt = d.get<int>();
        }
      }
    }
    // The one required list; without it at() throws and the parse fails.
    for (const auto& s : doc.at("states")) {
      auto& state = ctrl->AddState(s.at("name").get<std::string>(), s.value("length", 1.0f), s.value("loop", false),
                                   s.value("speed", 1.0f));
      for (const auto& e : s.value("events", nlohmann::json::array())) {
        state.events.push_back({e.value("time", 0.0f), e.at("name").get<std::string>()});
      }
      if (s.contains("keys")) {
        for (const auto& [property, keys] : s["keys"].items()) {
          AnimatorCurve curve;
          curve.property = property;
          // Each key is a pair of time and value, such as [0.5, [1, 2]]; a shorter one throws.
          for (const auto& k : keys) curve.keys.push_back({k.at(0).get<float>(), ReadValue(k.at(1))});
          state.curves.push_back(std::move(curve));
        }
      }
    }
    // Has to follow the states, because adding the first one fills in a default that this
    // replaces.
    if (doc.contains("defaultState")) ctrl->SetDefaultState(doc["defaultState"].get<std::string>());
    for (const auto& t : doc.value("transitions", nlohmann::json::array())) {
      std::string from = t.value("from", "");
      // These spellings are reserved: a state with such a name cannot be the source of a
      // transition.
      if (from == "Any" || from == "Any State" || from == "*") from.clear();
      auto& tr = ctrl->AddTransition(from, t.at("to").get<std::string>());
      tr.hasExitTime = t.value("hasExitTime", false);
      // In clip lengths, so 1 is the end of the clip; it counts only when hasExitTime is set.
      tr.exitTime = t.value("exitTime", 1.0f);
      tr.duration = t.value("duration", 0.0f);
      tr.canTransitionToSelf = t.value("canTransitionToSelf", true);
      for (const auto& c : t.value("conditions", nlohmann::json::array())) {
        tr.When(ReadMode(c.value("op", "if")), c.at("param").get<std::string>(), c.value("value", 0.0f));
      }
    }
    // Checked for the default state only. A transition to an unknown state is accepted here and
    // passed over during playback.
    if (!ctrl->defaultState_.empty() && !ctrl->FindState(ctrl->defaultState_)) {
      throw std::runtime_error("default state '" + ctrl->defaultState_ + "' does not exist");
    }
    return ctrl;
  } catch (const std::exception& ex) {
    if (error) *error = ex.what();
    return nullptr;
  }
}

// Answers null for a missing or malformed file, with a log entry. Failures are not cached, so the
// next call tries the file again, while a loaded one is not reread until ClearCache.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
  auto& cache = Cache();
  const auto path = std::filesystem::path(Resources::resourcesDir()) / "animators" / (name + ".json");
  // Keyed by path, so a test that points the resources elsewhere reads its own files.
  if (auto it = cache.find(path.string()); it != cache.end()) return it->second;
  std::ifstream in(path);
  if (!in) {
    Log::Warning("Animator: " + name + " not found");
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto ctrl = Parse(text.str(), name, &error);
  if (!ctrl) {
    Log::Error("Animator: " + name + " is malformed: " + error);
    return nullptr;
  }
  cache.emplace(path.string(), ctrl);
  return ctrl;
}

// Animators that hold a controller keep it through their shared pointer; later loads read the
// files anew.
void AnimatorController::ClearCache() { Cache().clear(); }

}  // namespace engine
