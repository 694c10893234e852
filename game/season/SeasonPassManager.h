// Stands in until the season pass is built: the season-pass screen the back key looks at.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class SeasonPassManager : public Singleton<SeasonPassManager> {
 public:
  static constexpr const char* kTypeName = "SeasonPassManager";

  // Recomputes the first claimable stage (counted here until the season pass is built).
  void Refresh_Get_New() { ++m_iRefreshGetNewCount; }

  engine::Ref<engine::GameObject> m_seasonPass;
  int m_iRefreshGetNewCount = 0;
  std::string m_currentSeasonCode;
};

}  // namespace game
