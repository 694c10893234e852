// Stand-in until the tutorials are built; then rewritten: the tutorial's scripted hall customer.
// Until then: the tutorial's scripted hall customer, which takes a tray item as any waiting customer does.
#pragma once
#include "game/hall/Hall_Customer.h"

namespace game {

class Item_InventorySlot;

class Tuto_HallCustomer : public Hall_Customer {
 public:
  // True when the customer took the slot's item (the caller then empties the slot).
  bool Tuto_Item_Serve(Item_InventorySlot* slot) { return Customer_Tea_Get(slot); }
};

}  // namespace game
