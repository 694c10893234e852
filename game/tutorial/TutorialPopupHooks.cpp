/*
 * Closing popups calls Replay_Game on the tutorial screen only while a tutorial is active.
 */
#include "game/tutorial/TutorialPopupHooks.h"

#include "game/core/UIManager.h"
#include "game/tutorial/Tutorial.h"

namespace game {

void TutorialPopupHooks::PopupsClosed() {
  UIManager* ui = UIManager::instance();
  if (ui->IsTutorialActive()) ui->UI_TUTO()->Replay_Game();
}

}  // namespace game
