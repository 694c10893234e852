// Scenario script commands over the back end (its store is the run's own SQLite file):
//   backend login on|off          off: the back end forgets the session; on: the guest login again
//   backend cloud ok|fail         whether the next cloud uploads go through or fail to pack the save
//   backend notice TITLE CONTENT  one more server notice in the player's language
//   backend fail OP [N]           the next N (default 1; -1 every) back-end calls OP fail
//   backend offline on|off        every back-end call fails as without a network
//   backend late FRAMES           answers wait that many frames more
//   backend ban on|off            ban or unban the player logged in last (also before a launch)
//   backend version X.Y.Z         the global version of "Android" (also before a launch)
//   backend season CUR,PREV,START,END   the season pass's event record (also before a launch)
//   backend drop KEY              delete one key of the last player's cloud data (also before a launch)
//   backend news ID BODY          a news item (also before a launch)
//   backend purge removed         support deletes the accounts marked removed (also before a launch)
//   signin google|apple|facebook ok|fail|cancel|account NAME   how the device's provider answers
//   check backend-data KEY present|absent|VALUE   the last player's cloud data
//   check backend-players N       how many accounts the back end holds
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
