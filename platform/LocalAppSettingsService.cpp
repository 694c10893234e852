/*
 * Turns a settings request into one record and one log line; the log line leaves out category and
 * flags, which only the record carries.
 */
#include "platform/LocalAppSettingsService.h"

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"

namespace platform {

void LocalAppSettingsService::Open(const SettingsRequest& request) {
  engine::Recorder::Record("LocalAppSettingsService", "Open",
                           engine::Recorder::Join({request.action, request.data, request.category, std::to_string(request.flags)}));
  engine::Log::Info("AppSettings: open " + request.action + " " + request.data);
}

}  // namespace platform
