// Scenario script commands of the doll shelves:
//   shelf make SPECIES THREAD NAME [special]  the five patterns of that species sewn with that thread (a
//                                         variable name) go to the new-doll key of the shelf screen, as
//                                         a finished doll does, named NAME unless it is a set doll; fails
//                                         when every shelf key holds a doll
//   shelf order SEAT KEY                  the seat's waiting customer orders the shelf doll under KEY,
//                                         its bill shown
//   shelf open                            the shelf screen of the doll workshop shows
//   check shelf KEY free|held             the shelf key holds no doll / a doll
//   check shelf-keys N                    the hall may sell N shelf dolls
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class DollShelfScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
