// The local settings page: records and logs what was asked to open; nothing opens.
#pragma once
#include <vector>

#include "platform/AppSettingsService.h"

namespace platform {

class LocalAppSettingsService : public AppSettingsService {
 public:
  void Open(const SettingsRequest& request) override;

  const std::vector<SettingsRequest>& opened() const { return opened_; }

 private:
  std::vector<SettingsRequest> opened_;
};

}  // namespace platform
