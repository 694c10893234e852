// Asks for the device's storage permissions and opens the system's settings page of the game.
#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "game/core/Singleton.h"

namespace game {

class PermissionManager : public Singleton<PermissionManager> {
 public:
  static constexpr const char* kTypeName = "PermissionManager";

  static constexpr const char* kReadStorage = "android.permission.READ_EXTERNAL_STORAGE";
  static constexpr const char* kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

  // Starts the permission check unless one runs.
  void PressBtnCapture();
  // Whether writing to storage is granted, whatever name is given.
  bool Is_Permission(const std::string& permission);
  // Opens the system's settings page of this application.
  void OpenAppSetting();

  void OnDisable() override;

  // A permission check is running.
  bool onCheck = false;

 private:
  // At the end of the frame: when either storage permission is missing, asks for both, then waits
  // 0.2 s and for the focus to come back (the dialog closed). The outcome is not acted on.
  engine::Routine CheckPermission();
};

}  // namespace game
