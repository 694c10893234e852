/*
 * Keeps the number of items for one roast between 1 and a limit that depends on whether the
 * machine is on. A press on + or - checks its own conditions, whatever the triggers show, and
 * answers a refusal with a toast. Limit, stock and endurance are read afresh at each call, so
 * after a new item code or a machine switch the triggers change only with the next Refresh_Count.
 */
#include "game/kitchen/UI_Roasting_SetCount.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/kitchen/Slot_SpinningAdd.h"
#include "game/kitchen/UI_Roasting.h"
#include "game/kitchen/UI_Roasting_Machine.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {
void Toast(const char* code) {
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_ToastPopup(popups->GetOutputContext(code));
}
}  // namespace

void UI_Roasting_SetCount::Awake() {
  if (!m_ui) m_ui = GetComponentInParent<UI_Roasting>(true);
}

// Without a parent panel this is false, so the hand limit applies and endurance is not checked.
bool UI_Roasting_SetCount::MachineOn() const { return m_ui && m_ui->IsUse_Machine() && UI_Roasting::Machine_Owned(); }

int UI_Roasting_SetCount::Limit() const { return MachineOn() ? UI_Roasting::m_maxCount_auto : UI_Roasting::m_maxCount; }

int UI_Roasting_SetCount::Endurance() const {
  ItemManager::ItemInfo* machine = ItemManager::instance()->Get_ItemInfo(std::string(UI_Roasting_Machine::kMachine));
  return machine ? machine->m_iEnduarance : 0;
}

void UI_Roasting_SetCount::Init(bool shown) {
  m_count = 1;
  Refresh_Count();
  Set_Display(shown);
}

void UI_Roasting_SetCount::Set_Display(bool shown) { gameObject()->SetActive(shown); }

void UI_Roasting_SetCount::Refresh_Count() {
  if (m_countText) m_countText->text = std::to_string(m_count);
  bool plus = true;
  bool minus = m_count > 1;
  if (m_itemCode > 0) {
    ItemManager::ItemInfo* raw = ItemManager::instance()->Get_ItemInfo(m_itemCode);
    // With 3 raw items and a count of 3 the + goes dark, as 3 <= 3 leaves nothing for a fourth.
    if (m_count >= Limit() || !raw || raw->m_iItemCount <= m_count) plus = false;
  }
  if (MachineOn() && Endurance() <= UI_Roasting::m_reduction * (m_count + 1)) plus = false;
  if (m_trigger_right) m_trigger_right->SetActive(plus);
  if (m_trigger_left) m_trigger_left->SetActive(minus);
}

void UI_Roasting_SetCount::Set_Count_Increase() {
  const int next = m_count + 1;
  ItemManager::ItemInfo* raw = m_itemCode > 0 ? ItemManager::instance()->Get_ItemInfo(m_itemCode) : nullptr;
  // The first failing condition picks the toast, so at the limit the stock is not mentioned; raw
  // must be tested before its count is read.
  if (next > Limit())
    Toast("toast_0141");
  else if (!raw)
    Toast("toast_0140");
  else if (raw->m_iItemCount < next)
    Toast("toast_0102");
  else if (MachineOn() && Endurance() < UI_Roasting::m_reduction * next)
    Toast("toast_0165");
  else {
    m_count = next;
    if (m_spinnAdd) m_spinnAdd->Start_Anim();
  }
  Refresh_Count();
}

void UI_Roasting_SetCount::Set_Count_Decrease() {
  ItemManager::ItemInfo* raw = m_itemCode > 0 ? ItemManager::instance()->Get_ItemInfo(m_itemCode) : nullptr;
  if (m_count > 1 && raw) {
    --m_count;
    Refresh_Count();
  } else {
    Toast("toast_0140");
  }
}

}  // namespace game
