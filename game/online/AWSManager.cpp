#include "game/online/AWSManager.h"

#include <exception>
#include <utility>

#include "engine/core/MainThreadQueue.h"
#include "platform/VersionService.h"

namespace game {

void AWSManager::Get_Version(const std::string& platform, FuncVersionInit func) {
  try {
    Get_Version_Global(platform, func);
  } catch (const std::exception& ex) {
    engine::Log::Error(std::string("AWSManager: version lookup failed: ") + ex.what());
    // A failure answers as the service would, later and on the main thread.
    engine::MainThreadQueue::Post([func, platform] {
      if (func) func(platform, platform::VersionService::kFailedVersion);
    });
  }
}

void AWSManager::Get_Version_Global(const std::string& platform, FuncVersionInit func) {
  platform::VersionService::Current().Get_Version(platform, std::move(func));
}

}  // namespace game
