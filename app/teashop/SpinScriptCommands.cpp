/*
 * Plays the doll spinning screen from a script and checks what state it is in. Each command and
 * check first fetches the spinning area and its screen, then hands the work to the spinning rules,
 * or to the area manager for "open". Commands the rules turn down are logged as refused and do not
 * stop the scenario, so a script that cares about the outcome has to follow with a check. Every
 * command that gets through steps one frame at its end.
 */
#include "app/teashop/SpinScriptCommands.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/doll/Area_Spinning.h"
#include "game/doll/SpinDolls.h"
#include "game/doll/SpinRun.h"
#include "game/doll/SpinTimes.h"
#include "game/doll/UI_Spinning.h"
#include "game/hall/AreaManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// Borrowed pointers, fetched anew for each command or check and not kept beyond it.
struct Spin {
  Area_Spinning* area;
  UI_Spinning* ui;
};

// Throws unless both pointers can be filled, so callers use them without null tests. The area's
// own screen comes first, with the UI manager's as the fallback when the area has none.
Spin Get(ScenarioRunner& r, const std::string& what) {
  if (!r.running()) throw engine::ScriptFailure(what + ": the game is not running");
  Area_Spinning* area = Area_Spinning::Get();
  if (!area) throw engine::ScriptFailure(what + ": the scene has no spinning area");
  UI_Spinning* ui = area->m_ui ? area->m_ui.get() : UIManager::instance()->UI_SPINNING();
  if (!ui) throw engine::ScriptFailure(what + ": the scene has no spinning screen");
  return {area, ui};
}

SpinRun::Slot SlotOf(const ScriptArgs& a, size_t i) {
  if (a.text(i) == "soul") return SpinRun::Slot::Soul;
  if (a.text(i) != "thread") a.Fail("expected soul or thread");
  return SpinRun::Slot::Thread;
}

// An unknown name ends the command through a.Fail, before anything is placed.
int CodeOf(const ScriptArgs& a, size_t i) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(a.text(i));
  if (!info) a.Fail("no item named " + a.text(i));
  return info->m_iItemCode;
}

// The order of the tests decides the answer. A reward on show is "finished" whatever else holds,
// and an automatic spin with both slots filled is "finished" once its time is below 0, while
// exactly 0 is still "auto". "blocked" means both slots are filled but nothing spins; with either
// slot empty and no manual spin it is "idle".
std::string State(const Spin& s) {
  if (s.ui->Reward_Shown()) return "finished";
  const bool placed = s.area->Ool_CODE() >= 1 && s.area->THREAD_CODE() >= 1;
  if (placed && s.area->IsAuto()) return s.area->TIME() < 0.0f ? "finished" : "auto";
  if (s.ui->IsSpinning()) return "manual";
  return placed ? "blocked" : "idle";
}

}  // namespace

void SpinScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();

  t.AddCommand("spin", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 3);
    const std::string& what = a.text(0);
    Spin s = Get(r, "spin " + what);
    // Stays true for open, turn and collect, which give no answer to test, so those are not logged
    // as refused.
    bool done = true;
    if (what == "open") {
      a.Expect(1, 1);
      AreaManager* areas = AreaManager::instance();
      areas->Open_Area(AreaManager::Area_Flag::Doll_Spnning);
      areas->Change_Area(AreaManager::Area_Flag::Doll_Spnning);
    } else if (what == "place") {
      a.Expect(3, 3);
      done = SpinRun::Place(*s.ui, SlotOf(a, 1), CodeOf(a, 2));
    } else if (what == "remove") {
      a.Expect(2, 2);
      done = SpinRun::Remove(*s.ui, SlotOf(a, 1));
    } else if (what == "start") {
      a.Expect(2, 3);
      const int count = a.Int(1, 1, 999);
      // Without a key the helper is chosen by the hp needed for the whole job: a count of 3 asks
      // for three times kHelperHp.
      const std::string key = a.size() == 3 ? a.text(2) : SpinRun::First_HelperKey(SpinTimes::kHelperHp * count);
      done = SpinRun::Start_Helper(*s.ui, key, count);
    } else if (what == "buff") {
      a.Expect(1, 2);
      // The default buff key depends on the doll now on the screen as well as on kBuffHp, so it is
      // picked at the moment of the command.
      const std::string key = a.size() == 2 ? a.text(1) : SpinRun::First_SpecialKey(SpinTimes::kBuffHp, s.ui->Get_DollCode());
      done = SpinRun::Add_Buff(*s.ui, key);
    } else if (what == "turn") {
      a.Expect(2, 2);
      SpinRun::Turn(*s.ui, a.Int(1, 1, 1000));
    } else if (what == "stop") {
      a.Expect(1, 1);
      done = SpinRun::Stop(*s.ui);
    } else if (what == "collect") {
      a.Expect(1, 1);
      SpinRun::Collect(*s.ui);
    } else if (what == "takeback") {
      a.Expect(2, 2);
      done = SpinRun::Take_Back(*s.ui, a.text(1));
    } else {
      a.Fail("expected open, place, remove, start, buff, turn, stop, collect or takeback");
    }
    // A refusal is the game's answer (a toast or a log line), not a script error.
    if (!done) engine::Log::Info("spin " + what + ": refused");
    // Runs for refused commands too, so the game has had a frame before the next command or check
    // looks at it.
    r.Step(1);
  }, "spin open|place|remove|start|buff|turn|stop|collect|takeback ...");

  t.AddCheck("spin", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 3);
    // Fetched before the words are examined, so even a check on a parked doll needs the game, the
    // area and the screen.
    Spin s = Get(r, "check spin");
    const std::string& what = a.text(0);
    if (what == "count" || what == "taken") {
      a.Expect(2, 2);
      const int want = a.Int(1, 0, 999);
      const int found = what == "count" ? s.area->COUNT() : s.area->TAKE_COUNT();
      return found == want ? ScriptCheckResult::Pass()
                           : ScriptCheckResult::Fail("spin " + what + " " + a.text(1), std::to_string(found));
    }
    if (what == "doll") {
      a.Expect(3, 3);
      std::shared_ptr<SaveDollInfo> doll = SpinDolls::Parked(a.text(1));
      // The hp is compared as text, which lets a script ask for "none" to prove that no doll is
      // parked under that key.
      const std::string found = doll ? std::to_string(doll->m_hp) : "none";
      return found == a.text(2) ? ScriptCheckResult::Pass()
                                : ScriptCheckResult::Fail("spin doll " + a.text(1) + " " + a.text(2), found);
    }
    // Unknown words are stopped here as script errors; otherwise a misspelled state would look
    // like a failed check.
    if (what != "idle" && what != "manual" && what != "auto" && what != "finished" && what != "blocked")
      a.Fail("expected idle, manual, auto, finished, blocked, count, taken or doll");
    a.Expect(1, 1);
    const std::string found = State(s);
    return found == what ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail("spin " + what, "spin " + found);
  }, "check spin idle|manual|auto|finished|blocked|count N|taken N|doll KEY HP|none");
}

}  // namespace game
