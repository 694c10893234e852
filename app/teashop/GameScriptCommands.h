// The game's commands and checks for scenario scripts: general values, save files, the language; it
// registers the other *ScriptCommands too.
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class GameScriptCommands {
 public:
  // Adds, beside the runner's own:
  //   check general KEY "VALUE"        the general value (also in `wait until`); "" for a key never set
  //   wipe-save [SCENE]                the save store's wipe of every save file, then a restart at once
  //                                    (no further frame) into SCENE, the last one launched unless told
  //   dump-save [FILE]                 every save file of the data folder as plain JSON
  //   check save-file NAME exists|missing
  //   check language kor|jp            the game's current language
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
