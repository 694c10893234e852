#include "game/events/DailyCheckManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"

namespace game {

bool DailyCheckManager::Back_ButtonClick() {
  for (auto& screen : m_checkScreens) {
    if (screen && screen->activeSelf()) {
      screen->SetActive(false);
      return true;
    }
  }
  return false;
}

// filled in by the check-in work
void DailyCheckManager::Display_DailyCheckPopup() { engine::Recorder::Record("DailyCheckManager", "Display_DailyCheckPopup"); }

}  // namespace game
