// Scenario script commands and checks of the event mileage shop:
//   mileage note                      remembers the shop's lineup and the event currency held
//   check mileage-slots N             the lineup holds N distinct goods of the table, and the open screen
//                                     shows N slots, each with its goods
//   check mileage-lineup same|new     the lineup is the noted one / another
//   check mileage-paid INDEX          the slot at INDEX is bought and the currency is the noted amount less
//                                     its price, taken once
//   check mileage-button shown|hidden|gone
//                                     the hall's shop button is shown, hidden, or gone for this run
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class MileageScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
