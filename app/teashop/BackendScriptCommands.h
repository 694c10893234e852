// Scenario script commands over the local back end the options window talks to:
//   backend login on|off          whether the back-end login holds (a failed start-up login is off)
//   backend cloud ok|fail         whether the next cloud uploads go through or fail to pack the save
//   backend notice TITLE CONTENT  one more server notice in the player's language
//   check swipe locked|free       whether the areas may be swiped (the options window locks them)
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class BackendScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
