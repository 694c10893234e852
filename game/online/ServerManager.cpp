#include "game/online/ServerManager.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void ServerManager::Acheive(AchieveController::ACHICVE achieve) {
  m_reportedAchieves.push_back(achieve);
  engine::Log::Info("ServerManager: achievement " + std::to_string(static_cast<int>(achieve)) + " reported");
}

void ServerManager::Cloud_Save(bool toastOnFailure) {
  ++m_iCloudSaveCount;
  engine::Log::Info(std::string("ServerManager: cloud save asked") + (toastOnFailure ? " (toast on failure)" : ""));
}

}  // namespace game
