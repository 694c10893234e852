/*
 * Answers the check-in's questions by asking the sale and mileage shop managers anew on each call,
 * keeping no state of its own.
 */
#include "game/events/DailyCheckReproductLocal.h"

#include "game/season/MileageShopManager.h"
#include "game/season/ReproductManager.h"

namespace game {

bool DailyCheckReproductLocal::Current(Package& out) {
  ReproductManager* sale = ReproductManager::instance();
  const ReproductManager::PACKAGE_NAME running = sale->CurrentPackageName();
  // With nothing on sale, out is left untouched.
  if (running == ReproductManager::PACKAGE_NAME::END) return false;
  const std::string name = ReproductManager::Name(running);
  out.name = name;
  out.code = name;
  out.nameKey = "name_SP_" + sale->CurrentPackageCode();
  // A sale without a known window still counts as current. The days then keep the caller's values,
  // 0 in a fresh Package.
  if (auto window = sale->Get_Date(name)) {
    out.firstDay = (*window)[0];
    out.lastDay = (*window)[1];
  }
  return true;
}

void DailyCheckReproductLocal::Open_ReproductList() { ReproductManager::instance()->Open_ReproductList(); }

void DailyCheckReproductLocal::Open_Reproduct() { ReproductManager::instance()->Open_Reproduct(); }

bool DailyCheckReproductLocal::HasMileageShop() { return MileageShopManager::instance()->CanDisplay(); }

void DailyCheckReproductLocal::Open_MileageShop() {
  // Asked again here because the shop may have closed since the button was shown.
  if (HasMileageShop()) MileageShopManager::instance()->Display_MileageShop();
}

}  // namespace game
