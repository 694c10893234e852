#include "game/events/DailyCheckReproductLocal.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/season/MileageShopManager.h"
#include "game/season/ReproductManager.h"

namespace game {

namespace {
struct Window {
  const char* name;
  int first, last;
};
// The sale's windows, in the order of its package names.
constexpr std::array<Window, 5> kWindows{{{"package_all_2501", 20250301, 20250307},
                                          {"package_all_2502", 20250408, 20250414},
                                          {"package_all_2503", 20250520, 20250526},
                                          {"package_all_2504", 20250617, 20250623},
                                          {"package_all_2505", 20250725, 20250731}}};
}  // namespace

bool DailyCheckReproductLocal::Current(Package& out) {
  const auto at = static_cast<size_t>(ReproductManager::instance()->m_currentPackageName);
  if (at >= kWindows.size()) return false;
  const Window& w = kWindows[at];
  out.name = w.name;
  out.code = w.name;
  out.nameKey = std::string("name_SP_") + (w.name + 12);
  out.firstDay = w.first;
  out.lastDay = w.last;
  return true;
}

// The stand-in sale has one screen; its schedule is shown there.
void DailyCheckReproductLocal::Open_ReproductList() { ReproductManager::instance()->Open_Reproduct(); }

void DailyCheckReproductLocal::Open_Reproduct() { ReproductManager::instance()->Open_Reproduct(); }

bool DailyCheckReproductLocal::HasMileageShop() {
  MileageShopManager* shop = MileageShopManager::instance();
  return shop->m_isEvent && shop->m_mileageShopUI;
}

void DailyCheckReproductLocal::Open_MileageShop() {
  if (HasMileageShop()) MileageShopManager::instance()->m_mileageShopUI->SetActive(true);
}

}  // namespace game
