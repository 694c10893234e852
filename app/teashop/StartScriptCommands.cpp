#include "app/teashop/StartScriptCommands.h"

#include <string>

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/SaveManager.h"
#include "game/quest/SeasonNotice.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;

namespace {
// Every start-up season notice as the player leaves it with its never-again button.
void PutAwayNotices() {
  SaveManager::instance()->Save_GeneralFlag(SeasonNotice::kFirstNotice, true);
  for (int year = 21; year <= 29; ++year)
    for (int month = 1; month <= 12; ++month) {
      const std::string code = "SP_" + std::to_string(year) + (month < 10 ? "0" : "") + std::to_string(month);
      if (const std::string key = SeasonNotice::PopupCode(code); !key.empty()) SaveManager::instance()->Save_GeneralFlag(key, true);
    }
}
}  // namespace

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
    // And the start-up season notices, read and put away for good, so that a start meets none unless a
    // scenario clears its key.
    PutAwayNotices();
    r.Quit();
  }, "past-first-run");
  runner.commands().AddCommand("season-notices", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    if (a.text(0) != "seen") a.Fail("expected seen, found '" + a.text(0) + "'");
    if (!r.running()) throw engine::ScriptFailure("season-notices seen: the game is not running");
    PutAwayNotices();
  }, "season-notices seen");
}

}  // namespace game
