/*
 * Opens and closes the shop through the StoreManager singleton; the page opens first, then the
 * category and the subcategory are chosen, an empty one being skipped.
 */
#include "game/store/ShopAccess.h"

#include "engine/core/GameObject.h"
#include "game/store/StoreManager.h"

namespace game {

void ShopAccess::Open_Shop(ItemManager::SHOP_TYPE type, const std::string& category, const std::string& subCategory) {
  StoreManager* store = StoreManager::instance();
  store->Open_Shop(type);
  if (!category.empty()) store->ChangeCategory(category);
  // A subcategory given alone goes on with an empty category.
  if (!subCategory.empty()) store->ChangeSubCategory(category, subCategory);
}

bool ShopAccess::Holds_Shop(const engine::GameObject& object) const { return object.GetComponent<StoreManager>() != nullptr; }

void ShopAccess::Close_Shop() { StoreManager::instance()->Close_Shop(); }

}  // namespace game
