/*
 * Compares the bag's category in lower case, so "Item2" matches and opens the currency shop
 * without choosing a category; for the others the material shop opens first and is then switched
 * to the bag's category.
 */
#include "game/mainscreen/AddIcon_Inven.h"

#include "engine/core/GameObject.h"
#include "game/core/ItemManager.h"
#include "game/core/TextUtil.h"
#include "game/mainscreen/InventoryScroll.h"
#include "game/store/StoreManager.h"

namespace game {

void AddIcon_Inven::GoToShop() {
  auto* bag = gameObject()->GetComponentInParent<InventoryScroll>(true);
  if (!bag || bag->CATEGORY().empty()) return;
  StoreManager* store = StoreManager::instance();
  if (TextUtil::ToLower(bag->CATEGORY()) == "item2") {
    store->Open_Shop(ItemManager::SHOP_TYPE::currency);
    return;
  }
  store->Open_Shop(ItemManager::SHOP_TYPE::material);
  store->ChangeCategory(bag->CATEGORY());
}

}  // namespace game
