// The store's purchase core: picks the money and unit price of a purchase, checks the player's
// money, adds the items and takes the price of what was really added; and the first-purchase record.
#pragma once
#include "game/core/ItemManager.h"
#include "game/store/StoreManager.h"

namespace game {

class StorePurchase {
 public:
  using Money = StoreManager::MoneyType;

  // Gold when the item has a gold price above 0, else hearts when its heart price is 1 or more;
  // false (nothing shown) for an item priced in neither or a code not in the catalogue.
  static bool Purchase(int itemCode, int count);
  // The item's own price in the chosen money; the special kinds cost nothing. False for a missing
  // item or a money kind out of range.
  static bool Purchase(ItemManager::ItemInfo* info, Money money, int count);
  // As above at the given unit price (the interior shop's row price).
  static bool Purchase(ItemManager::ItemInfo* info, Money money, int count, int cost);
  // Adds the count and takes unit price times the count added (saying so when the cap cut it). A cap
  // that leaves no room refuses with "toast_0035"; too little money refuses with "toast_0001" (gold)
  // or "toast_0002" (hearts).
  static bool TryBuy(ItemManager::ItemInfo* info, bool dollar, int unitPrice, int count);
  // How many of count the item's cap lets in: count itself for an uncapped item (a maximum of 0 or
  // less), never below 0.
  static int Fitting(const ItemManager::ItemInfo* info, int count);
  // Tells the player that the cap let only bought of an offer in, and that only those were paid for.
  static void Toast_Capped(int bought);
  // Saves "FirstBuyItem" and reports the first-purchase achievement, once.
  static void Achivement();
};

}  // namespace game
