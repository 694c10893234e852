#include "platform/ShareService.h"

#include "engine/core/Engine.h"
#include "platform/LocalShareService.h"

namespace platform {

namespace {
struct ShareServiceSlot {
  std::shared_ptr<ShareService> service;
};
}  // namespace

ShareService& ShareService::Current() {
  auto& slot = engine::Engine::Get().Service<ShareServiceSlot>();
  if (!slot.service) slot.service = std::make_shared<LocalShareService>();
  return *slot.service;
}

void ShareService::Install(std::shared_ptr<ShareService> service) {
  engine::Engine::Get().Service<ShareServiceSlot>().service = std::move(service);
}

}  // namespace platform
