// Scenario script commands over the player's items:
//   check item VARIABLE_NAME COUNT   the count the catalogue holds (also in `wait until`)
//   check no-item VARIABLE_NAME      none is held (a count of 0 or less); an unknown name is an error
//   give item VARIABLE_NAME COUNT    adds that many through the catalogue (fixtures)
//   take item VARIABLE_NAME COUNT    removes that many (1 or more, at most the count held)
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
