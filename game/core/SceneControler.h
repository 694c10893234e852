// A manager that changes scenes directly, for controls bound in a scene.
#pragma once
#include <string>

#include "game/core/Singleton.h"

namespace game {

class SceneControler : public Singleton<SceneControler> {
 public:
  static constexpr const char* kTypeName = "SceneControler";

  // Loads that scene directly, not through "Loading".
  void Change_Scene(const std::string& name);
};

}  // namespace game
