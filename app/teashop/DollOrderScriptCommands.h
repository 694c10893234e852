// Scenario script commands that set up a doll order (fixtures):
//   doll order SEAT SHELF_KEY NAME HP   a doll of one plain body under that doll-shelf key, with those
//                                       hit points (-1 a normal doll), ordered by the seat's customer,
//                                       its bill shown
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class DollOrderScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
