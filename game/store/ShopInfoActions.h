// What the item info popup's buttons do: buying, moving a material onto or off the kitchen displays,
// buying and repairing the kitchen machines, putting pots and mildewed leaves back in the garden, and
// discarding after one or two confirmations.
#pragma once
#include <string>

#include "game/core/ItemManager.h"

namespace game {

class Area_Kitchen;
class PopupShopInfo;
struct MateriorShopData;

class ShopInfoActions {
 public:
  static void OnClick_BuyButton(PopupShopInfo& popup);
  static void UseMachine(PopupShopInfo& popup, ItemManager::ItemInfo& info, const MateriorShopData& data);
  // False when no garden slot was free (the item is kept).
  static bool Use_Item_Pot(const std::string& name);
  static bool Use_Item_meldew(const std::string& name);
  static void Display_Item(PopupShopInfo& popup, Area_Kitchen* kitchen);
  static void OnClick_Garvage(PopupShopInfo& popup);
  static void Check_Again_forTodayMenu(PopupShopInfo& popup);
  static void CheckAgain(PopupShopInfo& popup);
  static void Garvage(PopupShopInfo& popup);
  static void Reset_Shelf(const std::string& itemName);

  // The sound, the main screen's and the open list's refresh, then the popup's redraw.
  static void ClosingRefresh(PopupShopInfo& popup);

 private:
  // A dollar or heart purchase of the popup's count at the row's first price.
  static void Buy(PopupShopInfo& popup, ItemManager::ItemInfo& info, const MateriorShopData& data);
  static void DisplayToggle(PopupShopInfo& popup, ItemManager::ItemInfo& info);
  static void RecipeRefresh();
  static void Repair_Ice(ItemManager::ItemInfo& info, int price);
  static void Buy_Roast(ItemManager::ItemInfo& info, const MateriorShopData& data, int price);
  static void Repair_Roast(ItemManager::ItemInfo& info);
};

}  // namespace game
