/*
 * Shows or hides the spoon and the upgraded pot together; either reference may be unset and is
 * then skipped.
 */
#include "game/kitchen/UI_Roasting_Pot.h"

#include "engine/core/GameObject.h"

namespace game {

void UI_Roasting_Pot::SetAutoMode() {
  if (m_spoon) m_spoon->SetActive(true);
  if (m_upgradePot) m_upgradePot->SetActive(true);
}

void UI_Roasting_Pot::SetManualMode() {
  if (m_spoon) m_spoon->SetActive(false);
  if (m_upgradePot) m_upgradePot->SetActive(false);
}

}  // namespace game
