// Stand-in until the event quests are built; then rewritten: the current event quest and its counted needs.
// Until then: the conditions the hall and the sink report are recorded.
#pragma once
#include <string>

#include "game/data/questData.h"

namespace game {

class EventQuestController {
 public:
  // Counts the amount toward the current event quest when its first need is the value; recorded
  // ("need amount") until the event quests are built.
  void SetCondition_CurrentEventQuest(const std::string& need, int amount);
  // The same for a need bound to an item code ("need itemCode amount").
  void SetCondition_CurrentEventQuest_Item(const std::string& need, int itemCode, int amount);

  // The running event quest's row; none while no event quest runs. // filled in by the event chain work
  const questData* Get_CurrentEventQuest() const { return nullptr; }
  // Whether the running event quest's goal is reached. // filled in by the event chain work
  bool Is_CurrentQuestClear() const { return false; }
  // The tea the running event quest asks for. // filled in by the event chain work
  int RandomItemCode() { return 0; }
};

}  // namespace game
