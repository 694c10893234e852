/*
 * Builds the row of package tiles once and updates their visibility on demand. Init fills the
 * codes, makes the tiles through the layout's factory and lets each decide from ownership whether
 * it shows, so m_root and m_prefab must be set beforehand.
 */
#include "game/season/MileageShopPackageList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/season/MileageShopPackage.h"

namespace game {

void MileageShopPackageList::Init() {
  if (!m_packageList.empty()) return;
  Set_ItmeCodeList();
  Set_ItmeList();
  Refresh();
}

void MileageShopPackageList::Set_ItmeCodeList() {
  for (const char* name : {"package_all_2210", "package_all_2311", "package_all_2410", "package_interior_2410",
                           "package_doll_2410", "package_tea_2410"})
    m_itemList.emplace_back(name);
}

void MileageShopPackageList::Set_ItmeList() {
  if (!m_prefab || !m_root) return;
  for (const std::string& name : m_itemList) {
    MileageShopPackage* tile = m_prefab(m_root);
    tile->Init(this, name);
    // Switched on for now; the Refresh that ends Init hides it again if owned.
    tile->gameObject()->SetActive(true);
    m_packageList.emplace_back(tile);
  }
}

void MileageShopPackageList::Refresh() {
  for (const auto& tile : m_packageList)
    if (tile) tile->Refresh();
}

}  // namespace game
