/*
 * Fills the page's labels at start with texts looked up by key, putting line breaks between the
 * parts of the info and pack texts and skipping a label that is not set.
 */
#include "game/events/UI_Yarnbowl_Howto.h"

#include "engine/ui/Text.h"
#include "game/popup/PopupManager.h"

namespace game {

void UI_Yarnbowl_Howto::Start() {
  PopupManager* popups = PopupManager::instance();
  if (m_title) m_title->text = popups->GetOutputContext("Howto_1061");
  if (m_info) m_info->text = popups->GetOutputContext("Howto_1062") + "\n" + popups->GetOutputContext("Howto_1063");
  if (m_packName)
    m_packName->text = popups->GetOutputContext("Howto_1064") + "\n" + popups->GetOutputContext("Howto_1065") + "\n" +
                       popups->GetOutputContext("Howto_1066");
}

}  // namespace game
