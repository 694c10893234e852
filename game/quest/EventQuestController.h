// Stands in until the event quests are built: records the conditions the hall and the sink report.
#pragma once
#include <string>
#include <vector>

namespace game {

class EventQuestController {
 public:
  // Counts the amount toward the current event quest when its first need is the value.
  void SetCondition_CurrentEventQuest(const std::string& need, int amount);
  // The same for a need bound to an item code.
  void SetCondition_CurrentEventQuest_Item(const std::string& need, int itemCode, int amount);

  struct Report {
    std::string need;
    int itemCode;
    int amount;
  };
  std::vector<Report> m_reports;
};

}  // namespace game
