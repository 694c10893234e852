// Scenario script commands of the doll repair and the ad cat:
//   dollfix wear KEY HP            the saved doll under KEY is left with HP hit points, as an adventure
//                                  or the spinning wheel leaves it
//   cat show                       the ad cat sits in the workshop room with a fresh offer
//   check shelf-hp KEY HP          the saved doll under KEY has HP hit points
//   check cat heart|dollar AMOUNT  the cat's offer (AMOUNT in hundredths, 1 for a heart)
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class DollFixScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
