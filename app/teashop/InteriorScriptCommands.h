// Scenario script commands and checks over the hall's decoration:
//   interior open                         the main screen's interior entry: the edit mode under its screen
//   interior season CODE                  the running season the interior shops see (a fixture)
//   check interior-mode on|off            whether the edit mode is on
//   check interior NAME X Y|none          a placed item of that variable name stands at that local place (to 0.01),
//                                         or none is placed
//   check interior-tint NAME white|red    the placed item's tint: may stay, or may not
//   check interior-lock NAME on|off       the placed item is locked in place / is not
//   check interior-saved NAME X Y|none    the kept layout in the save holds the item at that place / does not
//   check interior-count NAME N           how many of the item stand in the halls
//   check interior-deco KIND NAME [saved]  the wall, table or coaster the hall shows (saved: the kept one in the save)
//   check interior-pan X                  the view is panned X units from the first hall (-10.8: the second hall)
// The checks also work in `wait until`.
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class InteriorScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
