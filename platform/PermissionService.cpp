/*
 * Keeps the permission service in a slot of the running engine: Current creates a
 * LocalPermissionService when the slot is empty, and Install replaces what is there, an installed
 * null bringing the local one back.
 */
#include "platform/PermissionService.h"

#include "engine/core/Engine.h"
#include "platform/LocalPermissionService.h"

namespace platform {

namespace {
struct PermissionServiceSlot {
  std::shared_ptr<PermissionService> service;
};
}  // namespace

PermissionService& PermissionService::Current() {
  auto& slot = engine::Engine::Get().Service<PermissionServiceSlot>();
  if (!slot.service) slot.service = std::make_shared<LocalPermissionService>();
  return *slot.service;
}

void PermissionService::Install(std::shared_ptr<PermissionService> service) {
  engine::Engine::Get().Service<PermissionServiceSlot>().service = std::move(service);
}

}  // namespace platform
