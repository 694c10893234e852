// Scenario script command that puts the player's state where a script needs it:
//   set general KEY "VALUE"     writes a general value through the save store (fixtures)
//   set dollar HUNDREDTHS       the money, in hundredths (150 shows as 1.50), saved as the game saves it
//   set heart N                 the hearts
//   set tutorial on|off         whether a tutorial counts as running (the tutorial manager's flag)
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class SetScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
