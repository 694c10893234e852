#include "platform/LocalPermissionService.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Recorder.h"

namespace platform {

bool LocalPermissionService::IsGranted(const std::string& permission) {
  engine::Recorder::Record("LocalPermissionService", "IsGranted", permission);
  return denied_.count(permission) == 0;
}

void LocalPermissionService::Request(const std::string& permission, Answer answer) {
  engine::Recorder::Record("LocalPermissionService", "Request", permission);
  const bool granted = !refuse_;
  engine::Log::Info("Permissions: request " + permission + (granted ? " (granted)" : " (refused)"));
  // The decision lands when the dialog would close, so the state changes on the answer's frame.
  engine::MainThreadQueue::Post([this, permission, granted, answer = std::move(answer)] {
    if (granted) denied_.erase(permission);
    if (answer) answer(permission, granted);
  });
}

}  // namespace platform
