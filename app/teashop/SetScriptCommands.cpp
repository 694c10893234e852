/*
 * Writes script-chosen values straight into the game's managers, so a scenario can start from a
 * known state. One command picks the target by its first word, checks the argument count, then
 * requires a running game and only then stores the value. Nothing is read back or kept here.
 */
#include "app/teashop/SetScriptCommands.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;

namespace {

// The largest int, held in 64 bits as the upper bound for amounts, so the cast to int in the
// command loses nothing.
constexpr int64_t kMost = std::numeric_limits<int>::max();

// Fails, naming what was to be set, unless the game runs: the values live in its managers.
void NeedGame(ScenarioRunner& r, const std::string& what) {
  if (!r.running()) throw engine::ScriptFailure("set " + what + ": the game is not running");
}

}  // namespace

void SetScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("set", [](ScenarioRunner& r, const ScriptArgs& a) {
    if (a.empty()) a.Fail("expected general, dollar, heart or tutorial");
    const std::string& what = a.text(0);
    if (what == "general") {
      a.Expect(3, 3);
      NeedGame(r, what);
      SaveManager::instance()->Save_GeneralInfo(a.text(1), a.text(2));
    } else if (what == "dollar" || what == "heart") {
      a.Expect(2, 2);
      // Read before the game is required, so a malformed or negative amount is reported as such
      // even when no game runs.
      const int value = static_cast<int>(a.Integer(1, 0, kMost));
      NeedGame(r, what);
      ItemManager* items = ItemManager::instance();
      if (what == "dollar") {
        items->Dollar(value);
      } else {
        items->Heart(value);
      }
    } else if (what == "tutorial") {
      a.Expect(2, 2);
      // The flag word is likewise parsed first, and a bad one leaves the tutorial manager
      // untouched.
      const bool on = a.Flag(1);
      NeedGame(r, what);
      TutorialManager::instance()->m_isTuto = on;
    } else {
      a.Fail("expected general, dollar, heart or tutorial, found '" + what + "'");
    }
  }, "set general KEY \"VALUE\" | set dollar HUNDREDTHS | set heart N | set tutorial on|off");
}

}  // namespace game
