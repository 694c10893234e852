/*
 * A quest counts as reached while it is current and after it is cleared.
 */
#include "game/quest/CoreQuestProgress.h"

#include "game/quest/QuestManager.h"

namespace game {

bool CoreQuestProgress::Reached(const std::string& questCode) {
  QuestManager* quests = QuestManager::instance();
  return quests->IsCurrentQuest(questCode) || quests->IsQuestClear(questCode);
}

}  // namespace game
