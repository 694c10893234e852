// Scenario script commands and checks over the tutorials, played as a player who follows the guides (the
// opening script's while it is shown, else the tutorial manager's overlay):
//   tuto opening on|off   the launches that follow carry the launch option --opening-tutorial / do not
//   tuto guide            taps what the newest shown pointer aims at
//   tuto hand [frames N]  drags along the shown guide hand, from its start to its end
//   tuto title            taps the title card
//   check tuto STATE INDEX  the running tutorial (by state name) and the index of its next step
//   check tuto opening STAGE  the opening script is shown at that stage index
//   check tuto none         no tutorial runs
//   check howto AREA STEP   the area walkthrough shown (TeaShop, Harvest, CreateDoll, Adventure, Spin,
//                           FixDoll) and the step its next tap shows
//   check howto none        no area walkthrough is shown
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class TutorialScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
