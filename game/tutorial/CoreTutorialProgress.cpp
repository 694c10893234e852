/*
 * Turns gained item names into tutorial conditions and hands the count to TutorialManager, which
 * does the checking.
 */
#include "game/tutorial/CoreTutorialProgress.h"

#include "engine/core/GameObject.h"
#include "game/core/UIManager.h"
#include "game/interior/InteriorManager.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

void CoreTutorialProgress::ItemGained(const std::string& name, int count) {
  if (InteriorManager::instance()->MODE()) return;
  // The three souls count toward one shared condition; a name matching neither branch is ignored.
  if (name == "Soul_Downy" || name == "Soul_Saddy" || name == "Soul_Nightmare") {
    TutorialManager::instance()->Check_Condition(TutorialManager::TUTO_CONDITION::CATCH_OOL, count, true);
  } else if (name == "item_addhall") {
    TutorialManager::instance()->Check_Condition(TutorialManager::TUTO_CONDITION::HALL_EXPAND, count, true);
  }
}

void CoreTutorialProgress::Touched() {
  UIManager* ui = UIManager::instance();
  // The active test comes before UI_TUTO() is dereferenced, and the guide itself may be absent.
  if (ui->IsTutorialActive() && ui->UI_TUTO()->m_guide_Slide) ui->UI_TUTO()->m_guide_Slide->SetActive(false);
}

}  // namespace game
