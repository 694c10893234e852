#include "app/teashop/StartScriptCommands.h"

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/SaveManager.h"
#include "game/tutorial/TutorialManager.h"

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
    // And the guided tutorials, so that a scenario meets one only when it clears its "_Play" value.
    for (int state = 0; state < TutorialManager::kStateCount; ++state)
      SaveManager::instance()->Save_GeneralFlag(TutorialManager::Name(static_cast<TutorialManager::STATE>(state)) + "_Play", true);
    r.Quit();
  }, "past-first-run");
}

}  // namespace game
