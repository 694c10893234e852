#include "game/online/MoPubManager.h"

#include "engine/core/Time.h"

namespace game {

void MoPubManager::Update() {
  if (m_fCoolTimeHarvest > 0.0f) m_fCoolTimeHarvest -= engine::Time::deltaTime();
}

}  // namespace game
