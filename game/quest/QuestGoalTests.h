// The tests that decide whether an open quest's goal is met (stock, tray, dolls, special checks), the
// periodic checker that runs them, the claim that pays a met quest, and the opening of its features.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "game/core/QuestOpen.h"

namespace game {

class Inventory;
class QuestManager;

class QuestGoalTests {
 public:
  explicit QuestGoalTests(QuestManager& quests) : m_quests(quests) {}

  // Starts the checker on the manager: one pass, then a wait, for the manager's life.
  static void StartChecker(QuestManager& quests);
  void Pass();
  // Every need position met by stock or by tray slots; an empty count becomes "1" in the row.
  bool ItemsMet(std::vector<std::string>& names, std::vector<std::string>& counts);
  bool DollsByCode(const std::vector<int>& itemCodes, const std::vector<int>& counts, bool includeLock);
  bool DollsByName(const std::vector<std::string>& names, std::vector<std::string>& counts, bool special, bool includeLock);
  void DollQuests();
  void Harvest(const std::string& code);
  // The special check of the code; a newly met goal is announced unless the caller does it.
  int Special(const std::string& code, bool announce = true);
  bool LockedDollsWouldDo(const std::string& code);
  // A newly met goal: the main screen's quest-clear widget and the quest tab's badge.
  void Announce(const std::string& code);
  bool Claim(const std::string& code);

  void OpenForThisRun(QuestOpen feature);
  void OpenByQuest(const std::string& code);
  void AddAreas(std::initializer_list<QuestOpen> features);

  // The quests whose goal is dolls; the item tests leave them out.
  static bool IsDollQuest(const std::string& code);

 private:
  static Inventory* Tray();
  int StockCount(const std::string& name) const;
  int TrayCount(int itemCode) const;
  // Whether one need of a count is met by stock or tray.
  bool Owned(int itemCode, int stock, int count) const;
  void TakeNeeds(const std::string& code);
  void PayReward(const std::string& code);

  QuestManager& m_quests;
};

}  // namespace game
