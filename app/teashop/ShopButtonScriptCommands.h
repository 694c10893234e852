// Scenario script commands over the store item buttons, laid out in the open shop's frame in place of its
// list until the shop lists bind them:
//   shop-buttons currency|material|interior|bag NAME...
//                           a panel "ShopButtons" of item buttons, one per item (by variable name), each
//                           named after its item and bound for that shop (bag: inside a bag list)
//   shop-buttons refresh    binds every button of the panel again, as a list does after a purchase
//   shop-buttons close      removes the panel and shows the shop's own list again
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class ShopButtonScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
