#include "game/season/MileageShopManager.h"

#include "engine/core/GameObject.h"

namespace game {

bool MileageShopManager::Back_ButtonClick() {
  if (!m_mileageShopUI || !m_mileageShopUI->activeSelf()) return false;
  m_mileageShopUI->SetActive(false);
  return true;
}

}  // namespace game
