/*
 * Shows a message together with its light box, which OnDisable turns off again, so hiding the
 * popup by whatever route also clears the box.
 */
#include "game/events/MiniQuest_WarningPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/popup/PopupManager.h"

namespace game {

void MiniQuest_WarningPopup::Initalize() {
  if (m_lightBox) m_lightBox->SetActive(true);
  if (m_text) m_text->text = PopupManager::instance()->GetOutputContext("system_0627");
  gameObject()->SetActive(true);
}

void MiniQuest_WarningPopup::OnDisable() {
  if (m_lightBox) m_lightBox->SetActive(false);
}

}  // namespace game
