/*
 * Adds an action and a check, both named "adventure", to a scenario runner's command table. The
 * action activates the adventure window of the running game's main screen; the check compares an
 * adventure's remaining time with the state the script expects.
 */
#include "app/teashop/AdventureScriptCommands.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/UIManager.h"
#include "game/garden/AdventureRecord.h"
#include "game/mainscreen/UI_Main.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

void AdventureScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();

  t.AddCommand("adventure", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    if (a.text(0) != "open") a.Fail("expected open, found '" + a.text(0) + "'");
    if (!r.running()) throw engine::ScriptFailure("adventure open: the game is not running");
    UI_Main* main = UIManager::instance()->UI_MAIN();
    // Either pointer may be null, so the script fails with a reason before the window is touched.
    if (!main || !main->m_adventureUI) throw engine::ScriptFailure("adventure open: the main screen has no adventure window");
    main->m_adventureUI->SetActive(true);
  }, "adventure open");

  t.AddCheck("adventure", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "adventure " + a.text(0) + " " + a.text(1);
    if (a.text(1) != "free" && a.text(1) != "running" && a.text(1) != "ready") {
      a.Fail("expected free, running or ready, found '" + a.text(1) + "'");
    }
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    const float left = AdventureRecord::Remaining(a.text(0));
    // The sign of the remaining time decides: below zero is free, above zero is running, and
    // exactly zero is ready. A remainder of 12.5 therefore reads as running.
    const std::string found = left < 0.0f ? "free" : left > 0.0f ? "running" : "ready";
    if (found == a.text(1)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, found);
  }, "check adventure CODE free|running|ready");
}

}  // namespace game
