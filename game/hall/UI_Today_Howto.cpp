/*
 * Fills the how-to page's title and body from text codes each time the page is enabled, skipping a
 * missing label.
 */
#include "game/hall/UI_Today_Howto.h"

#include "engine/ui/Text.h"
#include "game/popup/PopupManager.h"

namespace game {

void UI_Today_Howto::OnEnable() {
  PopupManager* popups = PopupManager::instance();
  if (m_title) m_title->text = popups->GetOutputContext("Howto_1075");
  if (m_context) m_context->text = popups->GetOutputContext("Howto_1076");
}

}  // namespace game
