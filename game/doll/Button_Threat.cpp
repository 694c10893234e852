/*
 * Lets a slot of the doll making screen offer the items of its category and passes the choice on.
 * OnClick collects the codes and gives the panel a callback; Select_Item then informs the screen
 * and the panel. Change_ButtonState and Change_Icon switch the slot between filled and empty, with
 * m_itemInfo null while it is empty.
 */
#include "game/doll/Button_Threat.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/doll/UI_DollMake.h"
#include "game/doll/UI_Doll_ThreatChoose.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/Item_UI.h"

namespace game {

void Button_Threat::Awake() {
  if (!m_dollThreatChoose) m_dollThreatChoose = GetComponentInParent<UI_Doll_ThreatChoose>(true);
  // A slot given its item before Awake keeps it on show.
  if (m_ItemUI && !m_itemInfo) m_ItemUI->gameObject()->SetActive(false);
}

void Button_Threat::RemapReferences(const engine::CloneMap& map) {
  // A cloned slot swaps its references for their counterparts in the map, so that it does not go
  // on working with the objects it was copied from.
  m_ItemUI = map.Map(m_ItemUI.get());
  m_Icon = map.Map(m_Icon.get());
  m_dollThreatChoose = map.Map(m_dollThreatChoose.get());
}

// A code of 0 or less empties the record without a lookup.
void Button_Threat::InitButton(int code) { m_itemInfo = code > 0 ? ItemManager::instance()->Get_ItemInfo(code) : nullptr; }

void Button_Threat::OnClick() {
  UI_Doll_ThreatChoose* panel = m_dollThreatChoose.get();
  UI_DollMake* screen = GetComponentInParent<UI_DollMake>(true);
  if (!panel || !screen) {
    // Only the making screen's panel has slots to fill; the repair screen brings its own.
    engine::Log::Warning("Button_Threat: slot " + gameObject()->name() + " is outside a making screen");
    return;
  }
  m_categoryItemCodeList.clear();
  panel->OnClick_Empty();
  panel->CurrentButton(gameObject());
  ItemManager* items = ItemManager::instance();
  for (int code : items->Get_ItemCodes_By_SubCategory(items->Get_ItemCodes_By_Category("doll"), CategoryName())) {
    const ItemManager::ItemInfo* item = items->Get_ItemInfo(code);
    // Items already used on the screen are taken off the owned count: with 3 owned and 2 in use
    // the item is offered, with 3 in use it is not.
    if (item && item->m_iItemCount - screen->Get_CurrentUseItemCount(code) > 0) m_categoryItemCodeList.push_back(code);
  }
  panel->Change_tailPos(transform()->localPosition().x);
  engine::Ref<Button_Threat> self(this);
  // The panel also gets the slot's present item code, or 0 when it is empty.
  panel->Init_Scroll(m_categoryItemCodeList, gameObject(), m_itemInfo ? m_itemInfo->m_iItemCode : 0,
                     [self](int code) { if (self) self->Select_Item(code); });
  if (TutorialManager::instance()->m_isTuto) TutorialManager::instance()->Click_Slots();
}

void Button_Threat::Select_Item(int code) {
  if (code < 1) return;
  UI_DollMake* screen = GetComponentInParent<UI_DollMake>(true);
  if (!screen || !m_dollThreatChoose) return;
  // The screen is told which slot to colour by the object's name, so renaming the object changes
  // what is passed here.
  screen->Change_Color(gameObject()->name(), code);
  m_dollThreatChoose->Change_ButtonState(code);
  m_dollThreatChoose->Set_PrevItemCode(code);
}

void Button_Threat::Change_ButtonState(int code) {
  if (TutorialManager::instance()->m_isTuto) TutorialManager::instance()->Guide_Thread();
  InitButton(code);
  if (m_ItemUI) {
    m_ItemUI->Initialize(code);
    m_ItemUI->gameObject()->SetActive(true);
  }
  if (m_Icon) m_Icon->SetActive(false);
}

void Button_Threat::Change_Icon() {
  // Forgetting the item makes the next OnClick report 0 as the present code.
  m_itemInfo = nullptr;
  if (m_ItemUI) m_ItemUI->gameObject()->SetActive(false);
  if (m_Icon) m_Icon->SetActive(true);
}

}  // namespace game
