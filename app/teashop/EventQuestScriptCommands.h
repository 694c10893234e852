// Scenario script commands and checks of the mileage event and its quest chain:
//   event schedule TYPE FIRST LAST   the mileage event (HALLOWEEN, NEWYEAR, CHRISTMAS, SUMMER) runs from game
//                                    day FIRST to LAST ("yyyyMMdd") for the launches that follow
//   event schedule none              no scripted event (the setting "mileage_event" again, else the
//                                    built-in Halloween of October 2025)
//   event report CONDITION           a plain report of the condition text, as the screens make it
//   event report-item CONDITION tea|ITEM
//                                    an item-bound report with the running quest's tea (read as the quest
//                                    page reads it) or an item code
//   event claim                      the running event quest's claim, as the quest entry makes it after paying
//   check event-quest CODE running|claimable
//                                    the running event quest and whether it can be claimed
//   check event-quest none           no event quest runs
//   check event-count CODE N         the event quest's saved current count
//   check event-queue N              how many quests of today's chain follow the running one
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class EventQuestScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
