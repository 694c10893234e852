// Stand-in until the cut-scenes are built; then rewritten: the manager that plays a cut-scene by its code.
// Until then: the cut-scenes asked to play are recorded.
#pragma once
#include <string>

#include "game/core/Singleton.h"

namespace game {

class CutSceneManager : public Singleton<CutSceneManager> {
 public:
  static constexpr const char* kTypeName = "CutSceneManager";

  // Starts the cut-scene of that code; recorded until the cut-scenes are built.
  void Initiate_CutScene(const std::string& code);
};

}  // namespace game
