// Stands in until the cut-scenes are built: records the cut-scenes asked to play.
#pragma once
#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace game {

class CutSceneManager : public Singleton<CutSceneManager> {
 public:
  static constexpr const char* kTypeName = "CutSceneManager";

  // Starts the cut-scene of that code.
  void Initiate_CutScene(const std::string& code);

  std::vector<std::string> m_played;
};

}  // namespace game
