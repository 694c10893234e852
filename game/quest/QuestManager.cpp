#include "game/quest/QuestManager.h"

#include <algorithm>

namespace game {

bool QuestManager::IsQuestClear(const std::string& code) const {
  auto it = m_clearDatas.find(code);
  return it != m_clearDatas.end() && it->second;
}

bool QuestManager::IsCurrentQuest(const std::string& code) const {
  return std::find(m_currentQuestCodes.begin(), m_currentQuestCodes.end(), code) != m_currentQuestCodes.end();
}

}  // namespace game
