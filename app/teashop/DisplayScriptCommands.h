// Scenario script checks of the kitchen displays:
//   check display D SLOT VARIABLE_NAME     the material saved on slot 0-11 of display 0-6 ("none" when empty)
//   check display-selected SLOT true|false whether slot 0-11 of the shown display is highlighted
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class DisplayScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
