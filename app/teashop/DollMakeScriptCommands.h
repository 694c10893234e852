// Scenario script commands of doll making, driving the making screen's recipe as its pickers do:
//   dollmake open                         the workshop's make button: the making screen shows
//   dollmake part PART ITEM               the pattern ITEM (a variable name) on PART (head, body, ear,
//                                         leg or tail)
//   dollmake thread PART ITEM             the thread ITEM sewn on PART
//   dollmake cotton ITEM                  the cotton ITEM chosen
//   dollmake make                         the make button, as tapped
//   check dollmake live|idle              the make button can make the recipe / cannot
//   check doll-name KEY "NAME"            the doll saved under KEY carries that name
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class DollMakeScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
