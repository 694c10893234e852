// Scenario script commands over the adventures:
//   adventure open                     shows the adventure window, as its entries do
//   check adventure CODE free|running|ready  the adventure's running record: none, an end still to
//                                      come, or an end reached (also in `wait until`)
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class AdventureScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
