// The quest state other subsystems ask about: which quests are open now and which are cleared.
// Only what the save store asks of it so far; the quest screens and their logic come with the quests.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace game {

class QuestManager : public Singleton<QuestManager> {
 public:
  static constexpr const char* kTypeName = "QuestManager";

  // The features that quests open.
  enum class OPEN {
    INTEROIR = 1,
    HARVEST = 2,
    SPECIAL_SHOP = 3,
    ROASTING = 4,
    SPINNING = 5,
    MAKE_DOLL = 6,
    GIVE_DOLL = 7,
    GIVE_TEA = 8,
    OOL = 9,
    ADVENTURE = 10,
    FIX_DOLL = 11,
    DOLL_DECO = 12,
    END = 13,
  };

  // Whether the quest of this code has been cleared: its saved record (not for "RQuest_" codes)
  // has a complete count above 0, or m_clearDatas marks it; false for a code never seen.
  bool IsQuestClear(const std::string& code) const;
  // When the code is among the open quests: marks it cleared and saves its complete count plus one
  // (the quest-clear widget comes with the quest screens). Otherwise nothing.
  void Check_ClearQuest(const std::string& code);
  // Whether the code is among m_currentQuestCodes.
  bool IsCurrentQuest(const std::string& code) const;

  // The codes of the quests open now.
  std::vector<std::string> m_currentQuestCodes;
  // Cleared quests by code.
  std::map<std::string, bool> m_clearDatas;
};

}  // namespace game
