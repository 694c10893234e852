/*
 * Logs the given part's name and shows the one shared toast; it keeps no state.
 */
#include "game/mainscreen/ComingSoon.h"

#include "engine/core/Log.h"
#include "game/popup/PopupManager.h"

namespace game {

void ComingSoon::Toast(const std::string& what) {
  engine::Log::Info("ComingSoon: " + what + " is not built yet");
  PopupManager::instance()->Initiate_ToastPopup(kToast);
}

}  // namespace game
