#include "game/core/NotifyManager_Velmora.h"

namespace game {

void NotifyManager_Velmora::Request_Permission() {
  ++m_permissionRequests;
  engine::Log::Info("NotifyManager_Velmora: Request_Permission android.permission.POST_NOTIFICATIONS");
}

}  // namespace game
