/*
 * Answers two version questions: the current version of a platform, read from a back end table and
 * handed to a callback, and the market version, returned at once from the local configuration.
 * Both calls are noted in the recorder first.
 */
#include "platform/BackendVersionService.h"

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "platform/BackendService.h"
#include "platform/LocalVersionService.h"

namespace platform {

void BackendVersionService::Get_Version(const std::string& platformName, Answer answer) {
  engine::Recorder::Record("BackendVersionService", "Get_Version", platformName);
  BackendService::Current().GetItem("GlobalVersion", platformName, [platformName, answer](const BackendReply& reply) {
    std::string version;
    if (reply.ok && reply.item) {
      if (auto it = reply.item->find("Version"); it != reply.item->end()) version = it->second;
    }
    // A failed reply, a missing row, a row without the attribute and an empty attribute all meet
    // here, so the caller gets kFailedVersion and never an empty text.
    if (version.empty()) {
      engine::Log::Error("Error!!!! Get_Vote!!!!!");
      engine::Log::Error("VersionService: no version of " + platformName + ": " +
                         (reply.ok ? std::string("no item or no Version attribute") : reply.errorMessage));
      version = kFailedVersion;
    }
    if (answer) answer(platformName, version);
  });
}

std::string BackendVersionService::getMarketVersion(const std::string& packageId) {
  engine::Recorder::Record("BackendVersionService", "getMarketVersion", packageId);
  return LocalVersionService::ConfiguredVersion();
}

}  // namespace platform
