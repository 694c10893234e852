// Scenario script check of every text a player can read on the screen now:
//   check texts-read    each visible text and shown world label is the player's language: no run of
//                       Latin letters (English, an object name or a text code), no unfilled "{0}", no
//                       Korean particle left in brackets ("을(를)", "(이)"), no text that is its
//                       object's own name, and no wrapped text cut off by its box
#pragma once
#include <string>
#include <vector>

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class TextAuditScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
  // What is wrong with one shown text ("" when nothing): its words, and its object's name.
  static std::string Fault(const std::string& shown, const std::string& objectName);
};

}  // namespace game
