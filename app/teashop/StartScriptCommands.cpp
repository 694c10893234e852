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
    // And the guided tutorials, so that a scenario meets one only when it clears its "_Play" value; the
    // seat-closing one stays, as for a real player, so the package offers keep waiting for it.
    for (int state = 0; state < TutorialManager::kStateCount; ++state) {
      const auto tutorial = static_cast<TutorialManager::STATE>(state);
      if (tutorial != TutorialManager::STATE::seatclose)
        SaveManager::instance()->Save_GeneralFlag(TutorialManager::Name(tutorial) + "_Play", true);
    }
    r.Quit();
  }, "past-first-run");
}

}  // namespace game
