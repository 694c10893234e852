#include "game/quest/QuestManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/SaveManager.h"

namespace game {

bool QuestManager::IsQuestClear(const std::string& code) const {
  // Repeatable quests ("RQuest_") are cleared only for the round the manager keeps.
  if (code.rfind("RQuest_", 0) != 0) {
    const std::optional<SaveManager::QuestSaveInfo> saved = SaveManager::instance()->Get_QuestInfo(code);
    if (saved && saved->m_iCompleteCount > 0) return true;
  }
  auto it = m_clearDatas.find(code);
  return it != m_clearDatas.end() && it->second;
}

bool QuestManager::IsCurrentQuest(const std::string& code) const {
  return std::find(m_currentQuestCodes.begin(), m_currentQuestCodes.end(), code) != m_currentQuestCodes.end();
}

bool QuestManager::CanUseHere(OPEN feature) const {
  return feature == OPEN::GIVE_DOLL || feature == OPEN::GIVE_TEA || m_openFeatures.count(feature) != 0;
}

void QuestManager::Add_Quest(const std::string& code) {
  if (IsCurrentQuest(code) || m_questDataDic.count(code) == 0) return;
  m_currentQuestCodes.push_back(code);
  engine::Log::Info("QuestManager: quest added " + code);
}

void QuestManager::Check_ClearQuest(const std::string& code) {
  if (!IsCurrentQuest(code)) return;
  m_clearDatas[code] = true;
  SaveManager* save = SaveManager::instance();
  if (const std::optional<SaveManager::QuestSaveInfo> saved = save->Get_QuestInfo(code)) {
    save->Save_Quest(code, saved->m_strTime, saved->m_iNumber, saved->m_iCompleteCount + 1, saved->m_iRequireCount,
                     saved->m_iCurrentCount);
  }
  engine::Log::Info("QuestManager: quest cleared " + code);
}

void QuestManager::Increase_RequireCount_Daily(TYPE kind, const std::string& name, int amount) {
  engine::Recorder::Record("QuestManager", "Increase_RequireCount_Daily",
                           engine::Recorder::Join({std::to_string(static_cast<int>(kind)), name, std::to_string(amount)}));
  engine::Log::Info("QuestManager: daily " + std::to_string(static_cast<int>(kind)) + " " + name + " +" +
                    std::to_string(amount));
}

void QuestManager::Check_DollRandomQuest() { engine::Recorder::Record("QuestManager", "Check_DollRandomQuest"); }

void QuestManager::Increase_Term() { engine::Recorder::Record("QuestManager", "Increase_Term"); }

}  // namespace game
