// Scenario script commands over the game's time:
//   time pause | time resume      stops game time, or lets it run again, as the shops and the terms do
//                                 (pauses do not nest: one resume ends them all)
//   check time paused|running     whether game time is stopped (also in `wait until`)
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class TimeScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
