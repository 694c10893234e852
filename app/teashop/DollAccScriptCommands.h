// Scenario script checks of the doll accessory screen:
//   check doll-acc KEY SLOT ITEM|none     the doll saved under KEY wears the accessory ITEM (a variable
//                                         name) in the accessory slot SLOT / wears nothing there
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class DollAccScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
