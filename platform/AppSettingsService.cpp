/*
 * Holds one settings service per running engine. Current builds a LocalAppSettingsService when the
 * slot is empty, so a replacement is best installed before the first call.
 */
#include "platform/AppSettingsService.h"

#include "engine/core/Engine.h"
#include "platform/LocalAppSettingsService.h"

namespace platform {

namespace {
struct AppSettingsServiceSlot {
  std::shared_ptr<AppSettingsService> service;
};
}  // namespace

AppSettingsService& AppSettingsService::Current() {
  auto& slot = engine::Engine::Get().Service<AppSettingsServiceSlot>();
  if (!slot.service) slot.service = std::make_shared<LocalAppSettingsService>();
  return *slot.service;
}

void AppSettingsService::Install(std::shared_ptr<AppSettingsService> service) {
  // Installing null empties the slot, and the next Current builds the local default again.
  engine::Engine::Get().Service<AppSettingsServiceSlot>().service = std::move(service);
}

}  // namespace platform
