// Scenario script checks over the runner event:
//   check minigame run|crashed|ready   a run is going / has crashed and waits for stop or restart / none
//   check minigame saved-is-best       the accumulated score equals the best score and is above 0 (one run
//                                      counted once)
//   check minigame score above N       the running (or crashed) run's score is above N
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class MiniGameScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
