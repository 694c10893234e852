// The local permission service: every permission granted unless a test denies it; a request is
// logged, recorded and answered on a later frame (the player grants it unless told to refuse). Each
// look (IsGranted) and request is recorded by its permission.
#pragma once
#include <set>
#include <string>

#include "platform/PermissionService.h"

namespace platform {

class LocalPermissionService : public PermissionService {
 public:
  bool IsGranted(const std::string& permission) override;
  void Request(const std::string& permission, Answer answer) override;

  // Makes the permission read as not granted until a request grants it.
  void Deny(const std::string& permission) { denied_.insert(permission); }
  // The player refuses every later request.
  void SetRefuse(bool refuse) { refuse_ = refuse; }

 private:
  std::set<std::string> denied_;
  bool refuse_ = false;
};

}  // namespace platform
