// Scenario script commands over the player's items:
//   check item VARIABLE_NAME COUNT   the count the catalogue holds (also in `wait until`)
//   give item VARIABLE_NAME COUNT    adds that many through the catalogue (fixtures)
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class ItemScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
