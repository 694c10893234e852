// How widgets reach the shop: open it on a page, and close it from a back button.
#pragma once
#include <string>

#include "game/core/ItemManager.h"

namespace engine {
class GameObject;
}

namespace game {

class IShopAccess {
 public:
  virtual ~IShopAccess() = default;
  // Opens the shop of that type on the category and sub-category given ("" keeps the shop's own).
  virtual void Open_Shop(ItemManager::SHOP_TYPE type, const std::string& category, const std::string& subCategory) = 0;
  // The object holds the shop, so a page under it closes with the whole shop.
  virtual bool Holds_Shop(const engine::GameObject& object) const = 0;
  virtual void Close_Shop() = 0;

  // The composition root registers the implementation at start (it must outlive every use);
  // nullptr takes it back.
  static void Set(IShopAccess* shops);
  // The registered one, else a neutral one: no shop opens, and nothing holds one.
  static IShopAccess& Get();
};

}  // namespace game
