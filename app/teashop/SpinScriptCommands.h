// Scenario script commands of the spinning wheel:
//   spin open                                   unlocks the spinning area and shows it
//   spin place soul|thread ITEM                 an owned soul or thread (variable name) into its slot
//   spin remove soul|thread                     empties the slot, dropping the run
//   spin start N [KEY]                          the first special set doll on the shelves (or the one
//                                               under KEY) spins N items
//   spin buff [KEY]                             the first other special doll (or KEY) joins as buff doll
//   spin turn N                                 the wheel turned by hand N steps
//   spin stop                                   the stop popup's stop answer
//   spin collect                                the product icon's button
//   spin takeback SpinnDoll|BuffDoll            a tap on a parked doll
//   check spin idle|manual|auto|finished        the run the area and the screen keep
//   check spin count N / check spin taken N     the run's item count / items finished
//   check spin doll SpinnDoll|BuffDoll HP|none  a parked doll's hit points, or none parked
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class SpinScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
