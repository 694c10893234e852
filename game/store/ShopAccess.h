// The shop's answer to the widgets' way into it: opens a page of the shop, and closes it from a back button.
#pragma once
#include "game/widgets/IShopAccess.h"

namespace game {

class ShopAccess : public IShopAccess {
 public:
  void Open_Shop(ItemManager::SHOP_TYPE type, const std::string& category, const std::string& subCategory) override;
  bool Holds_Shop(const engine::GameObject& object) const override;
  void Close_Shop() override;
};

}  // namespace game
