#include "platform/LocalAppSettingsService.h"

#include "engine/core/Log.h"

namespace platform {

void LocalAppSettingsService::Open(const SettingsRequest& request) {
  opened_.push_back(request);
  engine::Log::Info("AppSettings: open " + request.action + " " + request.data);
}

}  // namespace platform
