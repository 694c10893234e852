// The shops' side of the popups' hooks: opening a shop, an interior's price row, a banner's card.
#pragma once
#include <string>

#include "game/popup/IPopupStore.h"

namespace game {

class StorePopupHooks final : public IPopupStore {
 public:
  void Open_Shop(ItemManager::SHOP_TYPE type) override;
  void ChangeCategory(const std::string& category) override;
  void ChangeSubCategory(const std::string& category, const std::string& subCategory) override;
  const InteriorShopData* Get_InteriorShopData(int itemCode) override;
  engine::GameObject* Get_BannerPrefab(const std::string& bannerCode) override;
};

}  // namespace game
