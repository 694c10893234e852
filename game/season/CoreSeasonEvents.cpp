/*
 * Answers core's season questions by forwarding them to the mileage shop and season pass
 * singletons, keeping no state of its own.
 */
#include "game/season/CoreSeasonEvents.h"

#include "game/season/MileageShopManager.h"
#include "game/season/SeasonPassManager.h"

namespace game {

bool CoreSeasonEvents::ChristmasRunning() {
  return MileageShopManager::instance()->CurrentMileageDate(MileageShopManager::MileageShop_Type::CHRISTMAS);
}

void CoreSeasonEvents::StarpowderChanged() { SeasonPassManager::instance()->Refresh_Get_New(); }

}  // namespace game
