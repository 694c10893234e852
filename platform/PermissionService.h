// The device's run-time permissions: whether one is granted, and asking the player for one. An
// interface with a local implementation; one service per running engine.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform {

class PermissionService {
 public:
  // The permission asked for and whether the player granted it.
  using Answer = std::function<void(const std::string& permission, bool granted)>;

  virtual ~PermissionService() = default;

  virtual bool IsGranted(const std::string& permission) = 0;
  // Shows the device's dialog; the answer (which may be none) runs on the main thread on a later
  // frame, never inside this call.
  virtual void Request(const std::string& permission, Answer answer) = 0;

  static PermissionService& Current();
  static void Install(std::shared_ptr<PermissionService> service);
};

}  // namespace platform
