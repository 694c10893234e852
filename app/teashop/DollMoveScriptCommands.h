// Scenario script checks of dolls moved between shelf keys and the tray:
//   check shelf-doll KEY NAME|none        the doll under the shelf key is named NAME / the key is free
//   check shelf-lock KEY locked|unlocked  the doll under the shelf key is locked / is not
//   check tray-doll SLOT NAME|none        tray slot 0-3 carries a doll named NAME / carries no doll
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class DollMoveScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
