// Scenario script checks over the area strip:
//   check area AREA_NAME      the area in view, by its flag name (Hall_First, Kitchen, ...; also in
//                             `wait until`)
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class InputScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
