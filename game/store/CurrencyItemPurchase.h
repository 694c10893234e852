// The purchase of a currency-shop item for gold or hearts, shared by the item buttons and the banner
// slots: checks the money, grants the product's goods or one of the item, takes the price and greets it.
#pragma once
#include <string>

#include "game/core/ItemManager.h"

namespace game {

class CurrencyItemPurchase {
 public:
  // A pack that can no longer give its goods: "toast_0035" and nothing else. Short of money:
  // "toast_0001" (gold) or "toast_0002" (hearts) and nothing else. A product (a heart
  // pack, a kit, a package row) is unpacked through StoreManager::Pack_Item and its price taken; any
  // other item gains one copy, paid only when it fits under its cap. Then the first purchase is counted
  // and the floating amount, "toast_0072" and the item's getting popup show. False when nothing was bought.
  static bool Buy(ItemManager::ItemInfo* info, bool dollar, int price);
  // Whether one more can be bought: the item is under its cap and, for a pack, its capped goods
  // still have room (a shelf pack of a shelf already built is not sold).
  static bool Has_Room(const ItemManager::ItemInfo* info);
  // The fever item at its grown price; false with "toast_0001" when short of it.
  static bool Buy_Buff(ItemManager::ItemInfo* info, int firstPrice);
  // The screens that show what the bought item changes: shelves, machines, the second hall, today's menu.
  static void Refresh_Dependents(ItemManager::ItemInfo* info);
  // The floating amount at the money display ("Dollar" in hundredths, else hearts).
  static void Money_Effect(const std::string& currency, int amount);
};

}  // namespace game
