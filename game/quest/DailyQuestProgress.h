// Progress of the running daily quest: the workshops' reports, the day's final quest, the tea the
// hall may order for it, and the next quest of the day after a claim.
#pragma once
#include <string>

namespace game {

class QuestManager;

class DailyQuestProgress {
 public:
  explicit DailyQuestProgress(QuestManager& quests) : m_quests(quests) {}

  // A report of a progress kind (QuestManager::TYPE as a number), a name and an amount.
  void Report(int kind, const std::string& name, int amount);
  // The final quest becomes claimable once the day's last quest is reached or none runs.
  void CheckFinal();
  // The item code of the tea the running quest asks to serve, or -1.
  int ServedTea() const;
  // After a claim of the running daily quest: the next one of the day runs.
  void NextAfterClaim(const std::string& claimed);

  // The progress kind's name as the needs spell it.
  static const char* KindName(int kind);

 private:
  // Whether a report counts toward the need; an ignored one skips the final check too.
  enum class Match { Counts, NoCount, Ignored };
  Match Matches(int kind, const std::string& name) const;
  void Count(int amount);

  QuestManager& m_quests;
};

}  // namespace game
