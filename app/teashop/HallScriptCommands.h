// Scenario script checks over the hall's seats:
//   check customer SEAT STATE   the seat's state by name (ENTER, WAIT, OUT, Dirty, Empty, CLOSE, ...)
//   check mood SEAT MOOD        the waiting customer's mood (SATISFY, SMILE, ANNOYING, ANGRY)
//   check order SEAT TEA|none   the tea the seat's customer has ordered, by variable name
//   check coaster SEAT PRICE|none  the seat's coaster holds a cup to take for that price
// All also work in `wait until`.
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
