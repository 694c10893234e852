// One quest of the running mini-quest theme: its row and its saved progress and claim.
#pragma once
#include <string>

#include "game/core/MiniQuestSaveInfo.h"
#include "game/events/Database_MiniQuest.h"

namespace game {

class MiniQuest_QuestData {
 public:
  void Initalize(const std::string& key, const Database_MiniQuest::MiniGameQuestData& row);
  // Counts a served tea: exactly the condition tea, or a tea whose recipe uses the condition
  // material; nothing once claimed.
  void Check_Count(const std::string& itemName, int count);
  bool Can_Clear() const { return m_saveInfo.m_count >= m_data.m_conditionCount; }
  bool Is_Clear() const { return m_saveInfo.m_clearCount > 0; }
  // The claim, once: the reward and its popup.
  bool Clear();
  void Recive_Reward();
  const Database_MiniQuest::MiniGameQuestData& Data() const { return m_data; }
  const MiniQuestSaveInfo& SaveInfo() const { return m_saveInfo; }

  Database_MiniQuest::MiniGameQuestData m_data;
  MiniQuestSaveInfo m_saveInfo;
};

}  // namespace game
