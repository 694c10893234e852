#include "game/events/DailyCheckManager.h"

#include "engine/core/GameObject.h"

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

}  // namespace game
