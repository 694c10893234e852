// The item view of a shop slot: binds a catalogue item and the shop it is sold in, and lets the slot's
// store button draw it (shop lists, the bag, interior packages and the shop tutorial's demonstration slots).
#pragma once
#include "game/core/Item.h"
#include "game/core/ItemManager.h"

namespace game {

class Item_Store : public engine::Cloneable<Item_Store, Item> {
 public:
  ItemManager::SHOP_TYPE TYPE() const { return m_type; }

  // Binds a shop slot; a code missing from the catalogue leaves the view unbound and keeps the
  // previous shop type.
  void SetItemInfo(int itemCode, ItemManager::SHOP_TYPE type);
  // Binds a cell of the bag list; the button draws the bag form.
  void SetItemInfo_Inven(int itemCode);
  // Binds an item of an interior package: the count shows what is free to place against what the
  // package needs, greyed when short.
  void SetItemInfo_InteriorSet(int itemCode, int needCount);

  ItemManager::SHOP_TYPE m_type = ItemManager::SHOP_TYPE::currency;
};

}  // namespace game
