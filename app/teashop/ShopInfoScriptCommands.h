// Scenario script commands over the item info popup of the material shop:
//   shopinfo show ITEM              shows the item (by variable name) in the popup, as its shop slot does
//   shopinfo endurance ITEM N       sets a machine's wear (endurance), saved as the game saves it
//   check endurance ITEM N          the item's endurance
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class ShopInfoScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
