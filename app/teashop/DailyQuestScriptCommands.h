// Scenario script commands and checks of the daily quests:
//   daily meet N                 reports N units of what the running daily quest asks for, as its
//                                workshop would (a serve, a harvest, money earned...)
//   daily claim running|final    claims that quest as the quest page does; a refused claim changes
//                                nothing (the checks tell)
//   daily reroll                 replaces the running quest, as the quest page does after its ad
//   daily note                   remembers the day's list and the running quest for the checks below
//   check daily day YYYYMMDD     the game day of the saved list
//   check daily list same|new    the saved list is the noted one / another
//   check daily running CODE|noted|none   the running daily quest
//   check daily left N           quests of the day still to come after the running one
//   check daily count N          the running quest's progress
//   check daily deadline TEXT    the running quest's deadline (device UTC, yyyyMMddHHmmss)
//   check daily final claimable|waiting|none   the day's final quest
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class DailyQuestScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
