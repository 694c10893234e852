// Stand-in until the check-in events are built; then rewritten: the daily check-in screens and their rewards.
// Until then: the back key closes an open check-in screen.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class DailyCheckManager : public Singleton<DailyCheckManager> {
 public:
  static constexpr const char* kTypeName = "DailyCheckManager";

  // Asks each check-in screen in turn; closes the first one shown and gives true, else false.
  bool Back_ButtonClick();

  std::vector<engine::Ref<engine::GameObject>> m_checkScreens;
};

}  // namespace game
