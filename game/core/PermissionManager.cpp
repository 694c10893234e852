/*
 * Runs one storage permission check at a time as a coroutine, with onCheck as the gate. A press
 * sets the flag and starts the routine, which clears it at its end; disabling the object clears it
 * as well. Asking and opening the settings page are left to the platform services.
 */
#include "game/core/PermissionManager.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "game/core/GameSettings.h"
#include "platform/AppSettingsService.h"
#include "platform/PermissionService.h"

namespace game {

void PermissionManager::PressBtnCapture() {
  if (onCheck) return;
  // Set before the routine starts, since the routine first waits for the end of the frame and a
  // second press must already be turned away.
  onCheck = true;
  StartCoroutine(CheckPermission(), "CheckPermission");
}

engine::Routine PermissionManager::CheckPermission() {
  co_await engine::WaitEndOfFrame();
  platform::PermissionService& permissions = platform::PermissionService::Current();
  if (!(permissions.IsGranted(kReadStorage) && permissions.IsGranted(kWriteStorage))) {
    permissions.Request(kWriteStorage, nullptr);
    permissions.Request(kReadStorage, nullptr);
    // The pause gives the request time to take the focus; tested at once, isFocused could still be
    // true and end the wait early.
    co_await engine::WaitSeconds(0.2);
    co_await engine::WaitUntil([] { return engine::Application::isFocused(); });
  }
  onCheck = false;
}

void PermissionManager::OnDisable() {
  // Routines stop with the object; a later press must be able to start a new check.
  onCheck = false;
}

bool PermissionManager::Is_Permission(const std::string& /*permission*/) {
  return platform::PermissionService::Current().IsGranted(kWriteStorage);
}

void PermissionManager::OpenAppSetting() {
  const std::string package = GameSettings::GetString("package_id", "com.teashop.game");
  platform::AppSettingsService::Current().Open({"android.settings.APPLICATION_DETAILS_SETTINGS", "package:" + package,
                                                "android.intent.category.DEFAULT", 0x10000000});
}

}  // namespace game
