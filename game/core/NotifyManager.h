// Stands in until local notifications are built: records clearing the shown notifications.
#pragma once
#include "game/core/Singleton.h"

namespace game {

class NotifyManager : public Singleton<NotifyManager> {
 public:
  static constexpr const char* kTypeName = "NotifyManager";

  // Clears all notifications the device shows.
  void Reset_Notification();

  int m_resets = 0;
};

}  // namespace game
