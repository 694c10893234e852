/*
 * Runs one package tile from click to purchase. A click either hands the code to the re-release
 * sale screen or opens a confirmation whose callback starts the store purchase; the owning list
 * then has its tiles recompute their visibility from the item counts. Init must come first, since
 * the list and code it stores drive the rest.
 */
#include "game/season/MileageShopPackage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/season/MileageShopManager.h"
#include "game/season/MileageShopPackageList.h"
#include "game/season/ReproductManager.h"
#include "game/store/StoreManager.h"

namespace game {

void MileageShopPackage::Init(MileageShopPackageList* list, const std::string& name) {
  m_list = list;
  m_itemCode = name;
  if (m_image) m_image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_SpecialShop, name);
}

void MileageShopPackage::OnClick() {
  // Re-release codes leave inside this branch, so the cash confirmation below never opens for
  // them.
  if (ReproductManager::instance()->PackageDict().count(m_itemCode)) {
    MileageShopManager::instance()->Disable_Popup();
    StoreManager::instance()->Display_Reproduct(m_itemCode);
    return;
  }
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(m_itemCode);
  if (!item) return;
  PopupManager::instance()->Initiate_SimplePopup(item, "simplepopup85", nullptr, [this] { Buy(); }, "cash",
                                                 std::vector<std::string>{"", ""}, ResourceManager::ATLAS::Icon);
}

void MileageShopPackage::Buy() {
  PurchaseManager::instance()->BuyProductID(m_itemCode);
  RefreshAll();
}

void MileageShopPackage::Refresh() {
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(m_itemCode);
  // A code with no item record hides the tile as well, because the null test ends the condition
  // before the count is read.
  gameObject()->SetActive(item && item->m_iItemCount < 1);
}

void MileageShopPackage::RefreshAll() {
  if (m_list) m_list->Refresh();
}

}  // namespace game
