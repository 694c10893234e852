/*
 * Forwards each popup request, behind the IPopupStore interface, to the singleton that answers it.
 * Four of the calls go to StoreManager; the banner prefab comes from the BannerController that
 * ResourceManager hands out. Nothing is cached or checked here, and results go back unaltered.
 */
#include "game/store/StorePopupHooks.h"

#include "game/core/ResourceManager.h"
#include "game/store/BannerController.h"
#include "game/store/StoreManager.h"

namespace game {

void StorePopupHooks::Open_Shop(ItemManager::SHOP_TYPE type) { StoreManager::instance()->Open_Shop(type); }

void StorePopupHooks::ChangeCategory(const std::string& category) { StoreManager::instance()->ChangeCategory(category); }

void StorePopupHooks::ChangeSubCategory(const std::string& category, const std::string& subCategory) {
  StoreManager::instance()->ChangeSubCategory(category, subCategory);
}

const InteriorShopData* StorePopupHooks::Get_InteriorShopData(int itemCode) {
  return StoreManager::instance()->Get_InteriorShopData(itemCode);
}

engine::GameObject* StorePopupHooks::Get_BannerPrefab(const std::string& bannerCode) {
  return ResourceManager::instance()->BannerController()->Get_BannerPrefab(bannerCode);
}

}  // namespace game
