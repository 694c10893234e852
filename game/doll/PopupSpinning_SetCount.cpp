/*
 * Holds the count between 1 and m_maxCount and steps it by one when the popup agrees; each change
 * ends in Refresh_Count, which makes the popup redraw.
 */
#include "game/doll/PopupSpinning_SetCount.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "game/doll/PopupSpinningUI.h"
#include "game/kitchen/SetCount_EventTrigger.h"

namespace game {

void PopupSpinning_SetCount::Init(int count) {
  // Counts out of range are pulled in: 0 becomes 1 and 1200 becomes 999.
  m_count = std::clamp(count, 1, m_maxCount);
  Refresh_Count();
  // Init runs at each filling of the popup; binding again would make one press step twice.
  if (m_bound) return;
  m_bound = true;
  engine::Ref<PopupSpinning_SetCount> self(this);
  if (m_trigger_right) m_trigger_right->m_setCount.AddListener([self]() { if (self) self->Set_Count_Increase(); });
  if (m_trigger_left) m_trigger_left->m_setCount.AddListener([self]() { if (self) self->Set_Count_Decrease(); });
}

void PopupSpinning_SetCount::Set_Count_Increase() {
  if (m_count >= m_maxCount || !m_parent || !m_parent->Can_IncreaseItem(m_count)) return;
  ++m_count;
  Refresh_Count();
}

void PopupSpinning_SetCount::Set_Count_Decrease() {
  if (m_count <= 1 || !m_parent || !m_parent->Can_DecreaseItem(m_count)) return;
  --m_count;
  Refresh_Count();
}

void PopupSpinning_SetCount::Refresh_Count() {
  if (m_countText) m_countText->text = std::to_string(m_count);
  if (m_parent) m_parent->Refresh(m_count);
}

}  // namespace game
