// A tea from the tray reaching a hall customer: the order or another tea, or a present; the price it
// fixes, the gauge and the small rewards, the tea book, the cup in hand and the drink reaction.
#pragma once
#include <string>

#include "game/core/ItemManager.h"
#include "game/hall/Hall_Customer.h"

namespace game {

class Item_InventorySlot;

class Hall_CustomerTeaServe {
 public:
  explicit Hall_CustomerTeaServe(Hall_Customer& customer) : m_customer(customer) {}

  bool Customer_Tea_Get(Item_InventorySlot* slot);
  bool Serve_Menu(int cupCode, int teaCode, bool isOrder, bool isPresent);

 private:
  // The present of a brave, sincerity or support tea: its heart chance, gauge and the Hana story;
  // answers the quest it clears, empty for any other tea.
  std::string Present_SpecialTea(const ItemManager::ItemInfo& tea);
  // The tea book learns a code: the new mark and the getting popup of the tea.
  static void Add_TeaBook(int bookCode, const ItemManager::ItemInfo* tea);
  // The reaction to a serve that was not a present.
  Hall_Customer::Menu_Check Reaction(bool isOrder, const ItemManager::ItemInfo* tea) const;

  Hall_Customer& m_customer;
};

}  // namespace game
