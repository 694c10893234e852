// The quest state other subsystems ask about: which quests are open now and which are cleared.
// Only what the save store asks of it so far; the quest screens and their logic come with the quests.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/QuestOpen.h"
#include "game/core/Singleton.h"
#include "game/data/questData.h"
#include "game/quest/EventQuestController.h"

namespace game {

class QuestManager : public Singleton<QuestManager> {
 public:
  static constexpr const char* kTypeName = "QuestManager";

  // The features that quests open.
  using OPEN = QuestOpen;

  // The kinds of progress other subsystems report.
  enum class TYPE { Serve = 0, Harvest = 1, Dry = 2, Roast = 3, Earn = 4, doll = 5, Adventure = 6, Soul = 7, Gift = 8, AnyServe = 9, None = 10 };

  // A daily quest's progress report ("kind name amount"); recorded until the daily quests are built.
  void Increase_RequireCount_Daily(TYPE kind, const std::string& name, int amount);
  // The tea the current daily "Serve" quest asks for, or -1 (set by tests until the quests are built).
  int Get_DailyQuestMenu() const { return m_iDailyQuestMenu; }
  int m_iDailyQuestMenu = -1;
  // Re-evaluates the quests that ask for dolls; recorded until the quests are built.
  void Check_DollRandomQuest();
  // One more hall arrival toward the quest offers; recorded until the quests are built.
  void Increase_Term();
  game::EventQuestController& EventQuestController() { return m_eventQuest; }

  // Whether the quest of this code has been cleared: its saved record (not for "RQuest_" codes)
  // has a complete count above 0, or m_clearDatas marks it; false for a code never seen.
  bool IsQuestClear(const std::string& code) const;
  // When the code is among the open quests: marks it cleared and saves its complete count plus one
  // (the quest-clear widget comes with the quest screens). Otherwise nothing.
  void Check_ClearQuest(const std::string& code);
  // Whether the code is among m_currentQuestCodes.
  bool IsCurrentQuest(const std::string& code) const;

  // Whether the feature is open: GIVE_DOLL and GIVE_TEA always, any other once it is among
  // m_openFeatures (the quests fill it when they are built).
  bool CanUseHere(OPEN feature) const;
  std::set<OPEN> m_openFeatures;

  // The hall's arrival terms: whether a main or repeat quest may be offered now, and which. Until
  // the quests are built they answer from the fields below, which tests set.
  bool Can_Quest() const { return m_canQuest; }
  bool Can_RepeatQuest() const { return m_canRepeatQuest; }
  std::string Get_QuestCode() const { return m_nextQuestCode; }
  std::string Get_RandomQuestCode() const { return m_nextRepeatQuestCode; }
  // Restart the arrival counters after an offer.
  void Init_MainTerm() { m_canQuest = false; }
  void Init_RepeatTerm() { m_canRepeatQuest = false; }
  // Starts the quest: it joins the open quests unless it is there already.
  void Add_Quest(const std::string& code);
  // The quest table by code.
  std::map<std::string, questData>& QuestDataDic() { return m_questDataDic; }
  bool m_canQuest = false;
  bool m_canRepeatQuest = false;
  std::string m_nextQuestCode;
  std::string m_nextRepeatQuestCode;
  std::map<std::string, questData> m_questDataDic;

  // The codes of the quests open now.
  std::vector<std::string> m_currentQuestCodes;
  // Cleared quests by code.
  std::map<std::string, bool> m_clearDatas;

 private:
  game::EventQuestController m_eventQuest;
};

}  // namespace game
