// Stands in until local notifications are built: records the notification permission request.
#pragma once
#include "game/core/Singleton.h"

namespace game {

class NotifyManager_Velmora : public Singleton<NotifyManager_Velmora> {
 public:
  static constexpr const char* kTypeName = "NotifyManager_Velmora";

  // Asks the player for the notification permission when it is not granted.
  void Request_Permission();

  int m_permissionRequests = 0;
};

}  // namespace game
