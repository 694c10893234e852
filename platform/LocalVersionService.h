// The local version service: answers a configured version instead of asking a cloud table, and
// records every request (by platform name or package id) so tests can check what the game asked.
#pragma once
#include <optional>
#include <string>

#include "platform/VersionService.h"

namespace platform {

class LocalVersionService : public VersionService {
 public:
  // The configured version, first found of: the environment's TEASHOP_SERVER_VERSION, the key
  // "server_version" of settings.json in the data folder (a device-local override a scenario's
  // fixture can bring), the same key of settings.json beside the resources, the application's own
  // version.
  static std::string ConfiguredVersion();

  void Get_Version(const std::string& platformName, Answer answer) override;
  std::string getMarketVersion(const std::string& packageId) override;

  // Answers this version instead of the configured one.
  void SetVersion(std::string version) { version_ = std::move(version); }
  // A failing service answers kFailedVersion.
  void SetFail(bool fail) { fail_ = fail; }

 private:
  std::string Answered() const;

  std::optional<std::string> version_;
  bool fail_ = false;
};

}  // namespace platform
