#include "platform/VersionService.h"

#include "engine/core/Engine.h"
#include "platform/BackendVersionService.h"

namespace platform {

namespace {
// Held as an engine service, so each engine (each test, each relaunch) starts with its own.
struct VersionServiceSlot {
  std::shared_ptr<VersionService> service;
};
}  // namespace

VersionService& VersionService::Current() {
  auto& slot = engine::Engine::Get().Service<VersionServiceSlot>();
  if (!slot.service) slot.service = std::make_shared<BackendVersionService>();
  return *slot.service;
}

void VersionService::Install(std::shared_ptr<VersionService> service) {
  engine::Engine::Get().Service<VersionServiceSlot>().service = std::move(service);
}

}  // namespace platform
