// Scenario script commands and checks of Hana's story and the book's customer page:
//   hana count CHAPTER COUNTER        one more on Hana's counter, as its caller in the game adds it (the
//                                     present, adventure, harvest and doll callers), with the widget offer
//   check hana CHAPTER open|closed    whether the Hana chapter is open
//   check hana-count CHAPTER COUNTER N  the counter's value in that chapter
//   book customer [CODE]              shows the book on its customer tab and, with a code, that profile
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class HanaScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
