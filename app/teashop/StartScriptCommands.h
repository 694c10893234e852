// Scenario script commands for how a run starts:
//   past-first-run    before launch: the data folder becomes a player's who has been through the
//                     first run (the save made by a first start, the terms accepted, the first
//                     tutorial played), so the next launch opens the door and reaches the first
//                     hall 1.1 s later; it launches the game once itself, so it comes before any
//                     launch `link`
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class StartScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
