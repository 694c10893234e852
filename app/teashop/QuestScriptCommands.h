// Scenario script commands and checks of the quest line:
//   quest done CODE...          marks each quest completed once, as a claim would (fixtures)
//   quest claim CODE            claims the open quest as the quest page's button does (its goal must be met)
//   quest cutscene CODE         starts that cut-scene
//   check quest CODE STATE      open, claimable (open with its goal met), done (completed and not open)
//                               or closed (not open)
//   check hall-open true|false  whether the first hall lets customers in (cut-scenes and the quest page
//                               close it while they show)
//   check cutscene CODE PAGE    the cut-scene showing and its page number; "none 0" when none shows
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class QuestScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
