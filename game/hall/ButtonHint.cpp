/*
 * Turns a tap on the hint box into a question popup whose answer either spends a hint or leads to
 * the shop. OnButtonClick picks the popup by the number of hints held, and the popup's callback
 * then runs open or go_Shop.
 */
#include "game/hall/ButtonHint.h"

#include "game/core/ItemManager.h"
#include "game/hall/Hall_BillPopupUI.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/store/StoreManager.h"

namespace game {

void ButtonHint::OnButtonClick() {
  if (!m_billPopupUI) return;
  ItemManager::ItemInfo* hint = ItemManager::instance()->Get_ItemInfo("item_hint");
  const std::string name = hint ? hint->m_strKorName : "item_hint";
  // The callbacks run later, when the popup is answered, so they hold a Ref and test it in case
  // the button is gone by then.
  engine::Ref<ButtonHint> self(this);
  if (hint && hint->m_iItemCount >= 1) {
    PopupManager::instance()->Initiate_SimplePopup("simplepopup40", nullptr, [self]() { if (self) self->open(); },
                                                   PopupManager::ATLAS::Icon, "", 0, name);
  } else {
    PopupManager::instance()->Initiate_SimplePopup("simplepopup41", nullptr, [self]() { if (self) self->go_Shop(); },
                                                   PopupManager::ATLAS::Icon, "", 0, name);
  }
}

void ButtonHint::open() {
  ItemManager* items = ItemManager::instance();
  if (ItemManager::ItemInfo* hint = items->Get_ItemInfo("item_hint")) items->Remove_Item(hint, 1);
  QuestManager::instance()->Check_ClearQuest("MQuest_0012");
  if (!m_billPopupUI) return;
  m_billPopupUI->OpenChatBox();
  // Saved after the line is opened, so that the stored step follows the change.
  m_billPopupUI->Save_OpenCount();
}

void ButtonHint::go_Shop() {
  StoreManager* store = StoreManager::instance();
  store->Open_Shop(ItemManager::SHOP_TYPE::currency);
  store->ChangeCategory("Item2");
  store->ChangeSubCategory("Item2", "c_tea");
  store->ChangeScrollValue_ItemName_currency("item_hint");
}

}  // namespace game
