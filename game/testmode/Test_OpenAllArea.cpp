/*
 * Folds its title and body together, and passes the opening itself on to QuestManager.
 */
#include "game/testmode/Test_OpenAllArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/quest/QuestManager.h"

namespace game {

void Test_OpenAllArea::Start() { OnClick_Expend(); }

// The title's active flag is the fold state; without a title each call unfolds.
void Test_OpenAllArea::OnClick_Expend() { Set_Expend(!(m_title && m_title->gameObject()->activeSelf())); }

void Test_OpenAllArea::Set_Expend(bool isExpend) {
  if (m_imageParent) m_imageParent->SetActive(isExpend);
  if (m_title) m_title->gameObject()->SetActive(isExpend);
}

void Test_OpenAllArea::OnClick_OpenAllArea() { QuestManager::instance()->Open_All(); }

}  // namespace game
