// The version service the game asks for the store's current version of the game: an interface with
// a local implementation, answering on the main thread on a later frame.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform {

class VersionService {
 public:
  // The platform name asked for and the version text, three numbers separated by ".".
  using Answer = std::function<void(const std::string& platform, const std::string& version)>;

  // What a failed request answers, so a failure always reads as "an update is needed".
  static constexpr const char* kFailedVersion = "999.999.999";

  virtual ~VersionService() = default;

  // Looks the platform up in the version table; the answer runs once, on the main thread, on a
  // later frame, never inside this call.
  virtual void Get_Version(const std::string& platformName, Answer answer) = 0;
  // The version the device's store lists for the package, asked synchronously.
  virtual std::string getMarketVersion(const std::string& packageId) = 0;

  // The service of the running engine: the one installed, else a BackendVersionService made on first
  // use and kept until the engine ends.
  static VersionService& Current();
  // Replaces the running engine's service (tests install a configured one).
  static void Install(std::shared_ptr<VersionService> service);
};

}  // namespace platform
