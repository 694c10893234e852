#include "game/season/MileageShopManager.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "game/core/TextFormat.h"

namespace game {

bool MileageShopManager::Back_ButtonClick() {
  if (!m_mileageShopUI || !m_mileageShopUI->activeSelf()) return false;
  m_mileageShopUI->SetActive(false);
  return true;
}

bool MileageShopManager::CurrentMileageDate(MileageShop_Type type) const {
  if (type != m_eventType) return false;
  if (m_isEvent) return true;
  const auto start = TextFormat::ParseDate(m_strEventStart, "yyyyMMddHHmmss");
  const auto end = TextFormat::ParseDate(m_strEventEnd, "yyyyMMddHHmmss");
  if (!start || !end) return false;
  const auto now = engine::DeviceClock::UtcNow();
  return *start <= now && now < *end;
}

}  // namespace game
