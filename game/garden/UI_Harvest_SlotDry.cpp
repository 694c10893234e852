/*
 * Adds to the base discard click a popup for a dead slot, offering discard or heal.
 */
#include "game/garden/UI_Harvest_SlotDry.h"

#include "game/garden/Harvest_Slot.h"
#include "game/popup/PopupManager.h"

namespace game {

void UI_Harvest_SlotDry::OnResetClick() {
  UI_Harvest_Slot::OnResetClick();
  if (!m_slot || m_slot->Condition() != Harvest_Slot::CONDITION::DEAD) return;
  // Held by the callback and checked again when the answer comes.
  engine::Ref<Harvest_Slot> slot(m_slot.get());
  Popup("simplepopup3", Call(&UI_Harvest_Slot::Reset_Item), [slot] { if (slot) slot->OnClick_HealAD(); }, "");
}

}  // namespace game
