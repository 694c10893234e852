// What the popups ask of the shops: opening a shop on a category, an interior's price row, a banner card.
#pragma once
#include <string>

#include "game/core/ItemManager.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

struct InteriorShopData;

class IPopupStore {
 public:
  virtual ~IPopupStore() = default;
  virtual void Open_Shop(ItemManager::SHOP_TYPE type) = 0;
  virtual void ChangeCategory(const std::string& category) = 0;
  virtual void ChangeSubCategory(const std::string& category, const std::string& subCategory) = 0;
  // The interior shop's row of the item; none for an item the shop does not sell.
  virtual const InteriorShopData* Get_InteriorShopData(int itemCode) = 0;
  // A fresh card of the banner; none when the banner has no card (the popup shows its picture).
  virtual engine::GameObject* Get_BannerPrefab(const std::string& bannerCode) = 0;

  static void Set(IPopupStore* hook);
  static IPopupStore& Get();
};

}  // namespace game
