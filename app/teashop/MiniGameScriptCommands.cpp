/*
 * Adds the single check `minigame`, whose first argument chooses between the state of the run, the
 * saved scores and the current score. The state comes from RunState, which derives it from live
 * objects at each call; the saved scores come from the save data as texts.
 */
#include "app/teashop/MiniGameScriptCommands.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/SaveManager.h"
#include "game/events/Game_MiniGame.h"
#include "game/events/MiniGameController.h"
#include "game/events/UI_MiniGame.h"
#include "game/events/UI_MiniGame_Play.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// Tests in order of precedence: a started run is "run" even if the game-over panel is active.
// "crashed" needs the play screen active in the hierarchy and the panel's own flag set. Each
// pointer is tested before use, and whatever is left is "ready".
std::string RunState() {
  MiniGameController* c = MiniGameController::instance();
  Game_MiniGame* run = c->m_miniGame.get();
  if (run && run->IsStart()) return "run";
  UI_MiniGame* ui = c->m_miniGame_ui.get();
  if (ui && ui->m_play && ui->m_play->gameObject()->activeInHierarchy() && ui->m_play->m_gameOver &&
      ui->m_play->m_gameOver->activeSelf())
    return "crashed";
  return "ready";
}

}  // namespace

void MiniGameScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCheck("minigame", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 3);
    const std::string& what = a.text(0);
    if (!r.running()) return ScriptCheckResult::Fail("minigame " + what, "(the game is not running)");
    if (what == "run" || what == "crashed" || what == "ready") {
      const std::string found = RunState();
      return found == what ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail("minigame " + what, found);
    }
    if (what == "saved-is-best") {
      SaveManager* save = SaveManager::instance();
      const std::string saved = save->Get_GeneralInfo(MiniGameController::kKeySaveScore);
      const std::string best = save->Get_GeneralInfo(MiniGameController::kKeyBestScore);
      // Empty and "0" are excluded, so equal scores from before a first scoring run do not pass.
      // After one run of 120 both texts are "120"; had it been added twice, the saved score would
      // be "240" and differ.
      if (!saved.empty() && saved == best && saved != "0") return ScriptCheckResult::Pass();
      return ScriptCheckResult::Fail("minigame saved-is-best", "saved \"" + saved + "\", best \"" + best + "\"");
    }
    if (what == "score") {
      // The outer limit of 1 to 3 arguments serves the other words; this form needs exactly three.
      a.Expect(3, 3);
      if (a.text(1) != "above") a.Fail("expected 'above', found '" + a.text(1) + "'");
      const int floor = a.Int(2);
      const int score = MiniGameController::instance()->CurrentScore();
      // Strictly above: a score of 100 fails `score above 100` and 101 passes.
      if (score > floor) return ScriptCheckResult::Pass();
      return ScriptCheckResult::Fail("minigame score above " + std::to_string(floor), std::to_string(score));
    }
    a.Fail("expected run, crashed, ready, saved-is-best or score, found '" + what + "'");
    return ScriptCheckResult::Fail("minigame", what);
  }, "check minigame run|crashed|ready|saved-is-best|score above N");
}

}  // namespace game
