// The mileage event's quest chain: one event quest runs at a time, drawn each day through the event rows'
// Require graph, counting the conditions other screens report until it can be claimed.
#pragma once
#include <chrono>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/questData.h"

namespace game {

class EventQuestController : public engine::Component {
 public:
  static constexpr const char* m_saveQuestCodeKey = "_QuestCode";
  static constexpr const char* m_saveQuestTimeKey = "_QuestTime";
  // The condition a new chain reports at once.
  static constexpr const char* kLoginCondition = "Login";

  // ---- reports from the other screens ----
  // Counts the amount toward the running event quest when its condition is the text.
  void SetCondition_CurrentEventQuest(const std::string& condition, int amount);
  // The same for a condition bound to the tea drawn for the running quest.
  void SetCondition_CurrentEventQuest_Item(const std::string& condition, int itemCode, int amount);

  // ---- the quest page ----
  // The running event quest's row; null while none runs.
  const questData* Get_CurrentEventQuest() const;
  bool Is_CurrentQuestClear() const;
  // The claim, after the reward is paid: the chain moves to its next quest or ends. Refused (false,
  // logged) while no quest runs or its count is short.
  bool Clear_Quest();
  // The running quest's tea, drawn on first read; 0 when none.
  int RandomItemCode();
  // Seconds until the next daily reset.
  float Time() const { return m_time; }
  const std::string& CurrentQuestCode() const { return m_currentQuestCode; }
  const std::deque<std::string>& QuestQueue() const { return m_questQueue; }

  // ---- start-up, called by the quest manager ----
  // Collects the running event's quests in table order (order names the codes; empty: the map's order).
  // Rows that cannot take part in the graph are logged and left out.
  void Set_EventQuestDict(const std::map<std::string, questData>& table, const std::vector<std::string>& order = {});
  // Restores today's chain or draws a new one.
  void Set_EventQuestQueue();

  // The daily reset on game time.
  void Update() override;

  // ---- the chain ----
  std::string Get_CurrentQuestCode() const;
  void Set_ResetTime();
  bool Is_ExpireQuest() const;
  void Reset_Quest();
  void Reset_AllQuestSave();
  std::string Get_RandomQuestCode_fromDependence(const std::string& code) const;
  void Set_QuestQueue(const std::string& startCode);
  void Set_QuestClear(const std::string& code);
  void Set_LastQuest();
  void Save_QuestCode(const std::string& code);
  void Save_CurrentTime();
  std::string Get_Key_Quest() const;
  std::string Get_Key_Time() const;
  void Get_RandomItemCode(const std::string& key);
  void Save_RandomItem(const std::string& key, int itemCode);
  void Reset_RandomItem(const std::string& key);

  // The first condition and the target of an event row (0 when the target does not read as a number).
  static std::string Condition(const questData& row);
  static int Target(const questData& row);
  // Seconds from the local time to 00:00:01 of the next local day.
  static float SecondsToReset(std::chrono::sys_time<std::chrono::milliseconds> localNow);

  std::string m_currentQuestCode;
  std::deque<std::string> m_questQueue;
  std::map<std::string, bool> m_clearData;
  std::map<std::string, std::vector<std::string>> m_dependenceQuestDict;
  std::map<std::string, questData> m_eventQuestDict;
  float m_time = 0.0f;
  int m_randomItemCode = 0;

 private:
  // A plain report, counted when the running quest's condition is the text.
  void Report(const std::string& condition, int amount);
  // A report that passed the condition test.
  void Count(int amount);
  // The running quest becomes that code with a flag of its record's own, never one left by an earlier chain.
  void Set_Running(const std::string& code);
  // The book, when shown, is opened again on its quest tab so it shows the new chain.
  static void Refresh_Book();
};

}  // namespace game
