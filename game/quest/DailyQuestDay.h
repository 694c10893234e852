// The daily quests' day on the quest manager: restoring or building it at start, rolling it over at
// midnight of the game day, and rerolling the running quest.
#pragma once
#include <string>
#include <vector>

namespace game {

class QuestManager;

class DailyQuestDay {
 public:
  explicit DailyQuestDay(QuestManager& quests) : m_quests(quests) {}

  // Whole seconds from now to 00:00:00 of the next game day, rounded up.
  static float SecondsToDayEnd();

  // The start: C is the running daily quest of the save ("" when there is none).
  void Start(const std::string& code);
  // A new list for today replaces the old day's.
  void Rollover();
  // The running quest is replaced by a new draw at the same position; false when nothing changed.
  bool Reroll();
  // The per-frame count-down to the day's end.
  void Tick(float deltaTime);
  // A chosen daily quest takes the running one's place in today's list, with fresh progress and a
  // deadline that many seconds ahead (set-ups of tests); false for a code that is no drawable daily.
  bool Place(const std::string& code, float seconds);

 private:
  // Writes a list into the manager and the records; empty entries are left out.
  void Apply(const std::string& list);
  // Lets go every record held in the running or the final slot.
  void FreeSlot(int slot, bool clearProgress);
  // Drops the saved list and the running record, then builds today's afresh.
  void ResetWith(const std::string& code);
  void Resume(const std::string& code, const std::vector<std::string>& entries);
  void TakeFinalFromSave();
  // Whether every entry is filled and names a daily quest the table still knows.
  bool Usable(const std::vector<std::string>& entries) const;
  void BeginDay();

  QuestManager& m_quests;
};

}  // namespace game
