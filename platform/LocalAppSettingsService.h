// The local settings page: records ("action data category flags") and logs what was asked to open;
// nothing opens.
#pragma once
#include "platform/AppSettingsService.h"

namespace platform {

class LocalAppSettingsService : public AppSettingsService {
 public:
  void Open(const SettingsRequest& request) override;
};

}  // namespace platform
