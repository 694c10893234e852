// One entry of the getting popup's reward list: an item slot with its count.
#pragma once
#include "game/widgets/Item_UI.h"

namespace game {

class Popup_Notice_Item : public engine::Cloneable<Popup_Notice_Item, Item_UI> {
 public:
  // Shows the entry bound to the item; the count as a whole number, "Dollar" in hundredths ("{0:N2}").
  void Init_Item(int itemCode, int count);
};

}  // namespace game
