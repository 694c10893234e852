/*
 * Forwards the popups' questions to the managers that hold the answers, looked up anew on each
 * call with nothing cached.
 */
#include "game/online/OnlinePopupHooks.h"

#include "game/online/PurchaseManager.h"
#include "game/online/ServerManager.h"

namespace game {

std::string OnlinePopupHooks::Get_CloudSaveTime() const { return ServerManager::instance()->Get_CloudSaveTime(); }

std::string OnlinePopupHooks::Get_Pricing(const std::string& product) const {
  return PurchaseManager::instance()->Get_Pricing(product);
}

}  // namespace game
