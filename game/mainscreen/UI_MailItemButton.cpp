#include "game/mainscreen/UI_MailItemButton.h"

namespace game {

void UI_MailItemButton::Init_MailButton(int _itemCode, int _count) {
  Initialize(_itemCode);
  Init_Item_Count(_itemCode, _count);
}

}  // namespace game
