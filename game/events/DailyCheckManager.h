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
  // True while a dated check-in calendar is active (m_canDisplay until the calendars are built);
  // the popup of the first active calendar, recorded. filled in by the check-in work
  bool CanDisplay() const { return m_canDisplay; }
  void Display_DailyCheckPopup();
  bool m_canDisplay = false;
};

}  // namespace game
