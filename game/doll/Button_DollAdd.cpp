/*
 * Holds what the doll slots share: a tap goes to Toggle, which empties a filled slot, opens the
 * picker and has Set_Select fill it, or closes the picker. Derived slots replace Set_Select and
 * Add_Item; the Add_Item here is empty, so a choice made in the base just closes the picker.
 */
#include "game/doll/Button_DollAdd.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/ItemManager.h"
#include "game/doll/SelectScroll_Spin.h"
#include "game/doll/SpinDolls.h"
#include "game/doll/UI_Spinning.h"
#include "game/widgets/SelectScroll_ItemDoll.h"

namespace game {

void Button_DollAdd::Awake() { Reset_Btn(); }

UI_Spinning* Button_DollAdd::Init_Component() {
  if (!m_ui) m_ui = GetComponentInParent<UI_Spinning>(true);
  return m_ui.get();
}

SelectScroll_ItemDoll* Button_DollAdd::Picker() const {
  // Null when the slot has no picker object or that object carries another kind of picker, so
  // callers test it.
  return m_selectScroll ? m_selectScroll->GetComponent<SelectScroll_ItemDoll>() : nullptr;
}

void Button_DollAdd::OnClick() {
  UI_Spinning* ui = Init_Component();
  if (ui && ui->IsSpinning()) Toggle();
}

void Button_DollAdd::Toggle() {
  if (m_isItemHere) {
    // Emptying clears the flag and the item code but leaves the doll key in m_code.
    m_isItemHere = false;
    m_itemCode = 0;
    Disable_Scroll();
  } else if (!IsScrollOpen()) {
    // The picker is opened before it is filled, so a Set_Select that finds nothing to offer has to
    // close it itself.
    Enable_Scroll();
    Set_Select();
  } else {
    Disable_Scroll();
  }
}

void Button_DollAdd::Set_Select() {
  std::vector<int> codes;
  ItemManager* items = ItemManager::instance();
  // The catalogue files doll items under the sub-category "doll".
  for (int code : items->Get_ItemCodes_By_SubCategory("doll", false)) {
    ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    if (info && info->m_iEnduarance > 0) codes.push_back(code);
  }
  engine::Ref<Button_DollAdd> self(this);
  auto choose = [self](int code) {
    if (self) self->Select_Threat(code);
  };
  // The older spin picker where the slot's layout placed one, else the doll picker.
  if (SelectScroll_Spin* spin = m_selectScroll ? m_selectScroll->GetComponent<SelectScroll_Spin>() : nullptr) {
    spin->gameObject()->SetActive(true);
    // The qualified name calls the SelectScroll version of Initialize directly, even if the spin
    // picker has its own.
    spin->SelectScroll::Initialize(codes, choose, false);
  } else if (SelectScroll_ItemDoll* picker = Picker()) {
    picker->Initialize(codes, {}, nullptr, choose);
  }
}

void Button_DollAdd::Select_Threat(int itemCode) {
  if (itemCode == -1) return;
  Add_Item(itemCode);
  Disable_Scroll();
}

void Button_DollAdd::Add_Item(int /*itemCode*/) {}

// Marks the slot empty with -1 and leaves the picker alone, whereas Reset_Btn uses 0 and closes
// it.
void Button_DollAdd::Reset() {
  m_itemCode = -1;
  m_isItemHere = false;
}

void Button_DollAdd::Remove_Shelf(const std::string& parkingKey) {
  // The doll moves first, so that the reloaded shelf is drawn from the new keys.
  SpinDolls::Move(m_code, parkingKey);
  SpinDolls::Reload_Shelf();
}

void Button_DollAdd::Enable_Scroll() {
  if (m_selectScroll) m_selectScroll->SetActive(true);
}

void Button_DollAdd::Disable_Scroll() {
  if (m_selectScroll && m_selectScroll->activeSelf()) m_selectScroll->SetActive(false);
}

void Button_DollAdd::Enable_This() {
  if (m_button) m_button->SetActive(true);
}

void Button_DollAdd::Disable_This() {
  if (m_button) m_button->SetActive(false);
}

void Button_DollAdd::Reset_Btn() {
  m_isItemHere = false;
  m_itemCode = 0;
  Disable_Scroll();
}

bool Button_DollAdd::IsScrollOpen() const { return m_selectScroll && m_selectScroll->activeSelf(); }

}  // namespace game
