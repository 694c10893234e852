// Scenario script commands of the kitchen and the tray:
//   check tray SLOT TEA              the tea (by variable name, "none" for an empty slot) on tray slot 0-3
//   kitchen place VARIABLE_NAME      puts an owned material on the first free display slot (fixtures)
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class KitchenScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
