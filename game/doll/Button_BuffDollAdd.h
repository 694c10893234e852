// The buff-doll slot on the spinning screen's small shelf: during an automatic run, picks another
// special doll from the shelves that shortens the run, and shows it on the shelf once parked.
#pragma once
#include <string>
#include <vector>

#include "game/doll/Button_DollAdd.h"

namespace game {

class Item_UI_Doll;

class Button_BuffDollAdd : public Button_DollAdd {
 public:
  // A parked buff doll restored on the small shelf; the slot itself hides.
  void Init(const std::string& dollKey);
  void Set_Select() override;
  // The picker's choice: a doll with 2 hit points or more joins the run.
  void Select_Doll(const std::string& shelfKey);
  void Add_Item(const std::string& shelfKey);
  using Button_DollAdd::Add_Item;
  void Reset() override;

  // The buff doll drawn on the small shelf.
  engine::Ref<Item_UI_Doll> m_doll;
};

}  // namespace game
