#include "app/teashop/StartScriptCommands.h"

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/SaveManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;

void StartScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("past-first-run", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(0, 0);
    if (r.running()) throw engine::ScriptFailure("past-first-run: the game is running (quit first)");
    // The save a first start makes, then what that player's first run stored.
    r.Launch("Main");
    SaveManager::instance()->Save_GeneralFlag("SignTerms", true);
    SaveManager::instance()->Save_GeneralFlag("Tuto", true);
    r.Quit();
  }, "past-first-run");
}

}  // namespace game
