#include "game/online/AWSManager.h"

#include <exception>

#include "engine/core/MainThreadQueue.h"
#include "platform/VersionService.h"

namespace game {

void AWSManager::Get_Version(const std::string& platform, FuncVersionInit func) {
  try {
    platform::VersionService::Current().Get_Version(platform, func);
  } catch (const std::exception& ex) {
    engine::Log::Error(std::string("AWSManager: version lookup failed: ") + ex.what());
    // A failure answers as the service would, later and on the main thread.
    engine::MainThreadQueue::Post([func, platform] {
      if (func) func(platform, platform::VersionService::kFailedVersion);
    });
  }
}

}  // namespace game
