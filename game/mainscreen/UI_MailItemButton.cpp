#include "game/mainscreen/UI_MailItemButton.h"

#include "game/popup/PopupNotice.h"

namespace game {

void UI_MailItemButton::Init_MailButton(int _itemCode, int _count) {
  Initialize(_itemCode);
  Init_Item_Count(_itemCode, _count);
  // Worded as the popup that shows the gift taken: "x30" for goods, money with its two decimals.
  Show_Count(PopupNotice::CountText(_itemCode, _count));
}

}  // namespace game
