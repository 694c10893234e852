// Scenario script commands over the harvest garden:
//   garden open                     unlocks the garden and moves the view to it
//   garden shelf N                  the shelf tab N (1 to 3 plant shelves, 4 the drying rack), as tapped
//   garden place SLOT ITEM          the picker's choice for pot place SLOT (1 to 7) of the shelf on
//                                   screen: one held pot, dirt or seed is used, or on the drying rack
//                                   the item to dry (a special item is taken by the place itself)
//   garden buff time|supply         one held timer or supplement item used on the garden's buff
//   check garden SLOT LEVEL CONDITION  the pot place's level and condition by name (also in `wait until`)
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class GardenScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
