#include "game/core/NotifyManager.h"

namespace game {

void NotifyManager::Reset_Notification() {
  ++m_resets;
  engine::Log::Info("NotifyManager: Reset_Notification");
}

}  // namespace game
