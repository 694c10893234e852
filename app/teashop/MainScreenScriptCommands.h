// Scenario script commands and checks of the main screen's bar, widgets and share button:
//   widget area AREA IMAGE          an area event widget, as an area's event asks the main screen for one
//   widget quest CODE CUSTOMER      a quest widget, as a customer offering the quest asks for one
//   check widgets N                 how many event widgets stand on the main screen
//   check navi AREA locked|open|closed   the area's navigation button: locked, or unlocked and open or not
//   check navi-new AREA true|false  whether the area's button shows its new mark
//   check share-image W H           the shared picture in the data folder is W x H pixels
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class MainScreenScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
