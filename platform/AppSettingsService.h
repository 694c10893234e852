// The device's system settings page of this application, opened through an intent-like request.
// An interface with a local implementation; one service per running engine.
#pragma once
#include <memory>
#include <string>

namespace platform {

// What the game asks the system to open.
struct SettingsRequest {
  std::string action;
  std::string data;  // an address such as "package:<name>"
  std::string category;
  int flags = 0;
};

class AppSettingsService {
 public:
  virtual ~AppSettingsService() = default;

  virtual void Open(const SettingsRequest& request) = 0;

  static AppSettingsService& Current();
  static void Install(std::shared_ptr<AppSettingsService> service);
};

}  // namespace platform
