// A doll reaching a hall customer: the ordered doll from the tray or the bill popup, paid and shown
// on the coaster, another doll taken unpaid, or a doll given as a present.
#pragma once
#include "game/core/SaveManager.h"

namespace game {

class Hall_Customer;
class Item_InventorySlot;

class Hall_CustomerDollServe {
 public:
  explicit Hall_CustomerDollServe(Hall_Customer& customer) : m_customer(customer) {}

  bool Customer_Doll_Get(Item_InventorySlot* slot);
  bool Serve_Doll();
  bool Serve_Doll(const SaveManager::SaveDollInfo& doll);
  bool Present_Doll(const SaveManager::SaveDollInfo& doll);

 private:
  // Shows the received doll on the coaster and keeps its ten codes.
  void Keep_Doll(const SaveManager::SaveDollInfo& doll);
  // One of the doll's set item goes, as the set is handed over with the doll.
  static void Use_SetItem(const SaveManager::SaveDollInfo& doll);
  // The ordered doll is handed over: the order goes, the doll counts for the stories, its locker
  // comes back and its set item goes.
  void Settle_DollOrder(const SaveManager::SaveDollInfo& doll);

  Hall_Customer& m_customer;
};

}  // namespace game
