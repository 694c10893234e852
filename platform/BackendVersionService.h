// The version service on the back end: the game's current version per platform from the cloud table
// "GlobalVersion" (attribute "Version"); a failed read answers "999.999.999". The store's own listing
// (the store-version plugin) is the configured version as LocalVersionService gives it.
#pragma once
#include "platform/VersionService.h"

namespace platform {

class BackendVersionService : public VersionService {
 public:
  void Get_Version(const std::string& platformName, Answer answer) override;
  std::string getMarketVersion(const std::string& packageId) override;
};

}  // namespace platform
