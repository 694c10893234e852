// Scenario script commands over the special shop:
//   special open [FREE|DOLL|TEA|HARVEST]   opens the special shop (on that category) as the shop chat does
//   special close                          closes it as its close button does
//   special note CATEGORY                  remembers the category's saved offers and ad gift
//   check special offers CATEGORY same|new|none   the saved offers are the noted ones / others / none
//   check special shown CATEGORY           the screen shows the category's saved offers, in their order
//   check special cooling CATEGORY true|false     the category's cool-down runs
//   check special gift CATEGORY same|new|none     the category's ad gift is the noted one / another / none
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class SpecialShopScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
