// Dated event days of the quest line: on such a day a short run of quests of one kind fills the daily
// slots, followed by a final quest; and a delayed Heart reward for finishing them. Nothing in the game
// starts an event day yet; the quest manager carries this for the day something does.
#pragma once
#include <deque>
#include <string>
#include <vector>

namespace game {

class QuestManager;
struct questData;

class EventDayQuests {
 public:
  static constexpr int kQueueLimit = 4;
  static constexpr double kMaxAhead = 86399.0;
  static constexpr int kRewardHearts = 5;

  explicit EventDayQuests(QuestManager& quests) : m_quests(quests) {}

  // Starts or restores an event day of the kind: from the running code, or when it is empty from the
  // row dated today.
  void Init_EventQuestQueue(const std::string& kind, const std::string& code);
  void Init_EventFinQuest(const std::string& kind);
  void Check_ClearEventFinQuest();
  // A progress report ("kind name amount") for the running event-day quest.
  void Increase_RequireCount_Event(int type, const std::string& typeName, const std::string& name, int amount);
  // A second from now: the reward popup and 5 Heart.
  void Clear_AllEventQuest();

  std::string m_currentEventQuestCode;
  std::string m_finEventQuestCode;
  std::deque<std::string> m_eventQuestCodeQueue;
  bool m_isEventDay = false;
  float m_time = 0.0f;

 private:
  // Seconds from now to the end of today's game day.
  static float SecondsToDayEnd();
  bool IsFinalRow(const questData& row) const;
  static std::string FirstRequire(const questData& row);
  bool IsQueued(const std::string& code) const;
  // A fresh record: the deadline that many seconds ahead, the slot, no progress.
  void FreshRecord(const std::string& code, float seconds, int slot);
  // The record saved again with an empty deadline and no slot.
  void FreeRecord(const std::string& code);
  // Whether a record's deadline has passed or lies further ahead than one day.
  static bool OutOfDay(const std::string& deadline);
  void SetClear(const std::string& code, bool clear);
  bool IsClear(const std::string& code);
  int CompleteCount(const std::string& code);
  void AfterQueue();

  QuestManager& m_quests;
};

}  // namespace game
