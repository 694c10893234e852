/*
 * Passes the core interface's calls on unchanged to the ServerManager and AWSManager singletons,
 * so that core code depends on neither; it keeps no state.
 */
#include "game/online/CoreOnlineServices.h"

#include <utility>

#include "game/online/AWSManager.h"
#include "game/online/ServerManager.h"

namespace game {

void CoreOnlineServices::Achieve(ACHICVE achieve) { ServerManager::instance()->Acheive(achieve); }

void CoreOnlineServices::CloudSave(bool failToast) { ServerManager::instance()->Cloud_Save(failToast); }

void CoreOnlineServices::GetVersion(const std::string& platform, VersionAnswer answer) {
  AWSManager::instance()->Get_Version(platform, std::move(answer));
}

}  // namespace game
