// Scenario script commands and checks of the story chapters:
//   story arrive SEAT CUSTOMER          that customer (by name, any case) sits down at the empty first-hall
//                                       seat now, as the hall's arrival step seats it (fixtures)
//   check story playing|idle            whether a talk scene plays
//   check story-open CUSTOMER CHAPTER true|false   whether the story chapter is open
// The checks also work in `wait until`.
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class StoryScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
