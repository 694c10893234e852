/*
 * Refreshes the prize board and exchanges hearts for a new set of prizes. Refresh lets each slot
 * check itself and then writes the texts. A reset goes from OnClick_Reset through the popup's
 * callback to Reset_Pack, which takes the price before Reset_PackItems picks anew.
 */
#include "game/events/UI_YarnbowlPack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/UIManager.h"
#include "game/events/UI_Yarnbowl.h"
#include "game/events/UI_YarnbowlPack_Item.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"

namespace game {

void UI_YarnbowlPack::Refresh() {
  for (const auto& slot : m_itemsList)
    if (slot) slot->Set_ItemUI();
  Set_Text();
}

void UI_YarnbowlPack::Set_Text() {
  PopupManager* popups = PopupManager::instance();
  if (m_title) m_title->text = popups->GetOutputContext("system_0357");
  if (m_buttonText) m_buttonText->text = popups->GetOutputContext("system_0358");
  if (m_warning) m_warning->text = popups->GetOutputContext("system_0362");
  if (m_date && m_yarnbowl) m_date->text = m_yarnbowl->Get_CurrentSeasonEndDay();
}

void UI_YarnbowlPack::Reset_PackItems() {
  for (const auto& slot : m_itemsList)
    if (slot) slot->Init_Item();
  engine::Log::Info("Yarnbowl: a new board");
}

void UI_YarnbowlPack::OnClick_Reset() {
  // The popup may be answered after the board is gone, so the callback tests a Ref.
  engine::Ref<UI_YarnbowlPack> self(this);
  PopupManager::instance()->Initiate_SimplePopup("simplepopup100", [self] { if (self) self->Reset_Pack(); }, nullptr,
                                                 PopupManager::ATLAS::Icon, "Heart", kResetPrice, "");
}

void UI_YarnbowlPack::Reset_Pack() {
  ItemManager* items = ItemManager::instance();
  // The balance is checked on confirming, not on asking: 10 hearts are enough, while 9 bring a
  // toast and leave hearts and prizes as they were.
  if (items->Heart() < kResetPrice) {
    PopupManager* popups = PopupManager::instance();
    popups->Initiate_ToastPopup(popups->GetOutputContext("toast_0002"));
    return;
  }
  items->Heart(items->Heart() - kResetPrice);
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast("heart", -kResetPrice);
  Reset_PackItems();
}

// A slot out of range or empty yields a default vector, which callers can't tell from a real
// position.
engine::Vector3 UI_YarnbowlPack::Get_Pos_Items(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(m_itemsList.size()) || !m_itemsList[static_cast<size_t>(slot)]) return {};
  return m_itemsList[static_cast<size_t>(slot)]->transform()->position();
}

}  // namespace game
