// Stands in until the online services are built: records the achievements reported and the cloud
// uploads asked for, so callers and tests can see them.
#pragma once
#include <vector>

#include "game/core/Singleton.h"
#include "game/online/AchieveController.h"

namespace game {

class ServerManager : public Singleton<ServerManager> {
 public:
  static constexpr const char* kTypeName = "ServerManager";

  // Reports the achievement as unlocked (recorded here; no platform is signed in).
  void Acheive(AchieveController::ACHICVE achieve);
  // Uploads the save files (recorded here); the flag asks for a toast on failure.
  void Cloud_Save(bool toastOnFailure);

  std::vector<AchieveController::ACHICVE> m_reportedAchieves;
  int m_iCloudSaveCount = 0;
};

}  // namespace game
