/*
 * Keeps one board slot in step with the prize the data controller has stored for it. Set_ItemUI is
 * the entry on each refresh: it picks a prize for an empty slot, replaces one whose row is no
 * longer found, and then draws through Update_Recive. The prize code isn't kept here but read from
 * the controller through Code(), so a new pick has to be stored before it is drawn.
 */
#include "game/events/UI_YarnbowlPack_Item.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveDollInfo.h"
#include "game/events/UI_Yarnbowl.h"
#include "game/events/YarnbowlDataController.h"
#include "game/events/YarnbowlRules.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/Item_UI.h"

namespace game {

// Falls back on a search through the parents when no bowl was assigned, and keeps the result for
// later calls.
UI_Yarnbowl* UI_YarnbowlPack_Item::Bowl() {
  if (!m_yarnbowl) m_yarnbowl = GetComponentInParent<UI_Yarnbowl>(true);
  return m_yarnbowl.get();
}

// Gives 0 when there is no bowl or controller, which callers treat like an empty slot, as they act
// on codes from 1 up.
int UI_YarnbowlPack_Item::Code() {
  UI_Yarnbowl* bowl = Bowl();
  return bowl && bowl->DataController() ? bowl->DataController()->GetItemCode_fromSlot(m_slotNum) : 0;
}

void UI_YarnbowlPack_Item::Init_Item() {
  UI_Yarnbowl* bowl = Bowl();
  if (!bowl) return;
  int code = -1;
  const RandomYarnbowlData* row = bowl->Get_RandomItem_fromGroupItemList(m_slotNum, code);
  m_itemCount = row ? YarnbowlRules::Amount(row->count) : 0;
  m_canRecive = true;
  // Has to come before the redraw, because Update_Recive reads the code back through Code().
  bowl->Refresh_ItemList_toSaveData(m_slotNum, code);
  Update_Recive(true);
}

void UI_YarnbowlPack_Item::Set_ItemUI() {
  UI_Yarnbowl* bowl = Bowl();
  if (!bowl || !bowl->DataController()) return;
  YarnbowlDataController* data = bowl->DataController();
  if (data->GetItemCode_fromSlot(m_slotNum) < 1) {
    Init_Item();
    return;
  }
  const RandomYarnbowlData* row = bowl->Get_Data(m_slotNum, data->GetItemCode_fromSlot(m_slotNum));
  if (!row) {
    // Its day passed or the table changed: the slot gets a new prize and keeps its flag.
    int code = -1;
    row = bowl->Get_RandomItem_fromGroupItemList(m_slotNum, code);
    bowl->Save_ItemSlots(m_slotNum, code);
  }
  m_itemCount = row ? YarnbowlRules::Amount(row->count) : 0;
  m_canRecive = data->CanRecive_fromSlot(m_slotNum);
  Update_Recive(m_canRecive);
}

void UI_YarnbowlPack_Item::Update_Recive(bool canRecive) {
  if (m_itemUI) m_itemUI->Init_PassItem(Code(), m_itemCount, canRecive);
  if (!m_base) return;
  if (!canRecive) {
    engine::Color grey = Constant::g_colGrey;
    grey.a = 0.5f;
    m_base->color = grey;
  } else {
    // Slot 0 keeps its own tint while still to be won; the others turn white.
    m_base->color = m_slotNum == 0 ? m_color : Constant::g_colWhite;
  }
}

void UI_YarnbowlPack_Item::OnClick_Item() {
  const int code = Code();
  if (code < 1) return;
  PopupManager::instance()->Initiate_ItemPopup(m_canRecive ? "ItemPopup0026" : "ItemPopup0027", code, nullptr, nullptr,
                                               nullptr, false, {}, {});
}

void UI_YarnbowlPack_Item::OnClick_Spe() {
  ItemManager* items = ItemManager::instance();
  const ItemManager::ItemInfo* info = items->Get_ItemInfo(Code());
  if (!info || info->m_strCategory.find("dolldeco") == std::string::npos) return;
  SaveDollInfo doll;
  // The doll is a plain paper one with the same thread on every part. The list needs an entry for
  // each of kParts, and an item that isn't found counts as code 0.
  const char* parts[] = {"paper_head_1", "paper_body_1", "paper_ear_1", "paper_leg_1", "paper_tail_1"};
  const ItemManager::ItemInfo* thread = items->Get_ItemInfo("thread_27");
  for (int i = 0; i < SaveDollInfo::kParts; ++i) {
    const ItemManager::ItemInfo* part = items->Get_ItemInfo(parts[i]);
    doll.m_iPartsCodes[static_cast<size_t>(i)] = part ? part->m_iItemCode : 0;
    doll.m_iThreadCodes[static_cast<size_t>(i)] = thread ? thread->m_iItemCode : 0;
  }
  doll.m_hp = -1;
  doll.Set_Deco(info->m_strSubInfo, info->m_iItemCode);
  PopupManager::instance()->Initiate_GettingPopupDisplay_Doll_noHP("", "system_0383", doll, false);
}

// Asks the controller instead of trusting m_canRecive, so a prize already marked as received there
// isn't granted again.
void UI_YarnbowlPack_Item::Get_Item() {
  UI_Yarnbowl* bowl = Bowl();
  if (!bowl || !bowl->DataController() || !bowl->DataController()->CanRecive_fromSlot(m_slotNum)) return;
  ItemManager::instance()->Add_Item(Code(), m_itemCount);
  bowl->DataController()->Recive_Item(m_slotNum);
  m_canRecive = false;
  Update_Recive(false);
}

}  // namespace game
