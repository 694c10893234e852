// One item slot of the mail page: the item with its count; a tap does nothing.
#pragma once
#include "engine/core/Component.h"
#include "game/widgets/Item_UI.h"

namespace game {

class UI_MailItemButton : public engine::Cloneable<UI_MailItemButton, Item_UI> {
 public:
  // Shows the item and its count ("Dollar" in hundredths as "{0:N2}").
  void Init_MailButton(int _itemCode, int _count);
  void OnClick_MailItemButton() {}
  void OnClick() override { OnClick_MailItemButton(); }
};

}  // namespace game
