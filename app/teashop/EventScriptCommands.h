// Scenario script commands and checks of the yarn bowl and the mini-quests:
//   yarnbowl put ITEM [N]          puts N units (1 unless told) of the item into the open bowl's
//                                  input, as taps on its list entry do (a refusal shows its toast)
//   check yarnbowl gauge N         the bowl's saved gauge points
//   check yarnbowl won N           how many of the 17 board prizes are won
//   check yarnbowl won-held        the prize of every won slot is in the bag
//   miniquest record THEME COUNT GOAL   the back end's shared record of the theme (its stand-in)
//   check miniquest shared THEME N      the shared count the back end holds (-1: no record)
//   check miniquest total THEME N       the player's sent total for the theme
//   check miniquest quest KEY COUNT CLEAR   the saved progress and claims of a quest
//   miniquest progress KEY N       the quest's saved progress (fixtures; the quests read it at start)
//   miniquest claim KEY            claims the quest as its cell's button does
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class EventScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
