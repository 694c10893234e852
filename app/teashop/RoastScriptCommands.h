// Scenario script commands of roasting:
//   roast open                                  unlocks the roasting area and shows it
//   roast stir TARGET LAPS                      a finger pressed on TARGET circles round it LAPS times
//                                               (36 frames a lap, radius 180), then lifts
//   check roast idle                            no roast is kept
//   check roast roasting|finished ITEM COUNT [hand|machine]
//                                               the roast kept (raw item by variable name, count)
//   check roast gauge above|below N             the quality gauge against N points
//   check roast graded|ungraded                 whether a graded roast waits for its grant
//   check roast endurance N                     the roasting machine's endurance
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class RoastScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
