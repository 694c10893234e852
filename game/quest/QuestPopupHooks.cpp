/*
 * Forwards the popups' quest questions and the clear check to the QuestManager singleton, fetched
 * anew on every call, so no state is kept here.
 */
#include "game/quest/QuestPopupHooks.h"

#include "game/quest/QuestManager.h"

namespace game {

bool QuestPopupHooks::CanUseHere(QuestOpen feature) const { return QuestManager::instance()->CanUseHere(feature); }

bool QuestPopupHooks::IsCurrentQuest(const std::string& code) const {
  return QuestManager::instance()->IsCurrentQuest(code);
}

void QuestPopupHooks::Check_ClearQuest(const std::string& code) { QuestManager::instance()->Check_ClearQuest(code); }

}  // namespace game
