// Scenario script commands of the quest page's claims:
//   quest-offer CODE              a customer's offer of that quest is accepted, as the hall accepts one
//   quest-goal CODE               the quest's goal is reported met, as the serving or holding would
//   quest-daily CODE SECONDS      that daily quest runs for that many seconds more (fixtures)
//   tray put TEA                  a finished tea (variable name) goes on the first free tray slot
//   ads answer success|fail       how the next rewarded ads end
//   check quest-record CODE SLOT COUNT   the quest's saved slot and complete count
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class QuestPageScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
