// Stand-in until the bag is built; then rewritten: the bag's list of owned items.
// Until then: the bag's list clears its buttons' selection marks and records the "new" marks it clears.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "game/store/ButtonStoreItem.h"

namespace game {

class InventoryScroll : public engine::Cloneable<InventoryScroll> {
 public:
  // filled in by the bag work: clears the selection marks of the bag's buttons.
  virtual void Item_UnselectedMode() {
    for (ButtonStoreItem* button : gameObject()->GetComponentsInChildren<ButtonStoreItem>(true)) button->Set_Selected(false);
  }
  // filled in by the bag work: clears the item's "new" mark in the bag; recorded by code.
  void TurnOff_New(int itemCode) { engine::Recorder::Record("InventoryScroll", "TurnOff_New", std::to_string(itemCode)); }
};

}  // namespace game
