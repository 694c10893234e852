// Scenario script checks over the hall's seats:
//   check customer SEAT STATE   the seat's state by name (ENTER, WAIT, OUT, Dirty, Empty, CLOSE, ...)
//   check mood SEAT MOOD        the waiting customer's mood (SATISFY, SMILE, ANNOYING, ANGRY)
// Both also work in `wait until`.
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class HallScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
