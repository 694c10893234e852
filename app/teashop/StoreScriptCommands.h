// Scenario script commands over the store:
//   store open currency|material|special   opens that shop as the money panel or the shop button does
//   store close                            closes it as the close button does (nothing while a popup is open)
//   store tab CATEGORY [SUB]               switches the open list to the tab, as the tab buttons will
//   store activity HARVEST|ROAST|CATCH_OOL|SPECIAL_SHOP
//                                          one more of that activity, with the offers it reaches
//   store offers HARVEST|ROAST|CATCH_OOL|SPECIAL_SHOP
//                                          shows the offer button of that screen, as the screen does
//   store vote N|fail                      what the back end answers to the remote switch from now on
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class StoreScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
