/*
 * Registers a command and a check that share the name "time" but sit apart in the runner's tables.
 * The command pauses or resumes the TimeManager; the check reads the state back from its time
 * scale. Both bodies run only when a script reaches them, so each first tests that the game is
 * running before asking for the manager.
 */
#include "app/teashop/TimeScriptCommands.h"

#include <string>

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/TimeManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// Exact test against zero: a slowed scale such as 0.5 still counts as running.
const char* StateOf(const TimeManager& time) { return time.m_fTimeScale == 0.0f ? "paused" : "running"; }

}  // namespace

void TimeScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();

  t.AddCommand("time", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const std::string& what = a.text(0);
    // The else below takes every word but "pause" as resume, so other words have to be stopped
    // here.
    if (what != "pause" && what != "resume") a.Fail("expected pause or resume, found '" + what + "'");
    if (!r.running()) throw engine::ScriptFailure("time " + what + ": the game is not running");
    TimeManager* time = TimeManager::instance();
    if (what == "pause") {
      time->Pause();
    } else {
      time->Resume();
    }
  }, "time pause|resume");

  t.AddCheck("time", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const std::string& want = a.text(0);
    if (want != "paused" && want != "running") a.Fail("expected paused or running, found '" + want + "'");
    // The command throws in this case; the check returns an ordinary failed result.
    if (!r.running()) return ScriptCheckResult::Fail("time " + want, "(the game is not running)");
    const std::string found = StateOf(*TimeManager::instance());
    if (found == want) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail("time " + want, found);
  }, "check time paused|running");
}

}  // namespace game
