#include "platform/NotificationService.h"

#include "engine/core/Engine.h"
#include "platform/LocalNotificationService.h"

namespace platform {

namespace {
// An engine service, so each engine (each test, each relaunch) starts with an empty device.
struct NotificationServiceSlot {
  std::shared_ptr<NotificationService> service;
};
}  // namespace

NotificationService& NotificationService::Current() {
  auto& slot = engine::Engine::Get().Service<NotificationServiceSlot>();
  if (!slot.service) slot.service = std::make_shared<LocalNotificationService>();
  return *slot.service;
}

void NotificationService::Install(std::shared_ptr<NotificationService> service) {
  engine::Engine::Get().Service<NotificationServiceSlot>().service = std::move(service);
}

}  // namespace platform
