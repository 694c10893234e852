/*
 * Drives the roasting screen from a script with simulated pointer input and reports the roast back
 * as text for checks. Opening goes through the area manager, while stirring queues pointer events
 * and steps the runner frame by frame, so the game handles them as it would a finger. Checks on
 * the kept roast build one sentence describing the area and compare it with the sentence the
 * script asked for; the gauge, grade and endurance checks read their values directly. Commands and
 * checks alike go through a guard or engine call first, and no state is kept between them.
 */
#include "app/teashop/RoastScriptCommands.h"

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "engine/script/ScriptTarget.h"
#include "game/core/ItemManager.h"
#include "game/core/UIManager.h"
#include "game/hall/AreaManager.h"
#include "game/kitchen/Area_Roasting.h"
#include "game/kitchen/RoastingGuage.h"
#include "game/kitchen/UI_Roasting.h"
#include "game/kitchen/UI_Roasting_Machine.h"

namespace game {

using engine::InputEvent;
using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;
using engine::Vector2;

namespace {

// With 36 frames a lap each frame turns the pointer by 10 degrees, which at radius 180 is a move
// of about 31 units.
constexpr int kFramesPerLap = 36;
constexpr float kStirRadius = 180.0f;

// Throws instead of returning null, so callers can use the area without testing it. "roast open"
// calls it for this guard alone and drops the result.
Area_Roasting* Roast(ScenarioRunner& r, const std::string& what) {
  if (!r.running()) throw engine::ScriptFailure(what + ": the game is not running");
  Area_Roasting* area = Area_Roasting::Get();
  if (!area) throw engine::ScriptFailure(what + ": the scene has no roasting area");
  return area;
}

// Codes below 1 are not looked up. Those and unknown codes come back as the number itself, so a
// failed check still shows something useful.
std::string ItemName(int code) {
  ItemManager::ItemInfo* info = code > 0 ? ItemManager::instance()->Get_ItemInfo(code) : nullptr;
  return info ? info->m_strVariableName : std::to_string(code);
}

// The sign of the time decides the state: 0 or more is still roasting, below 0 is finished. The
// hand or machine word must stay last, because CheckState cuts it off when the script leaves it
// out.
std::string Describe(const Area_Roasting& area) {
  if (area.ITEM_CODE() < 1) return "roast idle";
  return std::string("roast ") + (area.TIME() >= 0.0f ? "roasting " : "finished ") + ItemName(area.ITEM_CODE()) + " " +
         std::to_string(area.ITEM_COUNT()) + (area.IsAuto() ? " machine" : " hand");
}

ScriptCheckResult CheckState(Area_Roasting& area, const ScriptArgs& a) {
  const std::string found = Describe(area);
  if (a.text(0) == "idle") {
    a.Expect(1, 1);
    return found == "roast idle" ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail("roast idle", found);
  }
  // The count may be followed by hand or machine; without it the check accepts either way of
  // roasting.
  a.Expect(3, 4);
  std::string want = "roast " + a.text(0) + " " + a.text(1) + " " + a.text(2);
  std::string shown = found;
  if (a.size() == 4) {
    if (a.text(3) != "hand" && a.text(3) != "machine") a.Fail("expected hand or machine");
    want += " " + a.text(3);
  } else {
    // Drops the last word to match a shorter request: "roast finished X 3 hand" becomes "roast
    // finished X 3". A failure still reports the full text.
    shown = found.substr(0, found.rfind(' '));
  }
  return shown == want ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
}

}  // namespace

void RoastScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();

  t.AddCommand("roast", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 3);
    if (a.text(0) == "open") {
      a.Expect(1, 1);
      Roast(r, "roast open");
      AreaManager* areas = AreaManager::instance();
      areas->Open_Area(AreaManager::Area_Flag::Tea_Roasting);
      areas->Change_Area(AreaManager::Area_Flag::Tea_Roasting);
      r.Step(1);
      return;
    }
    if (a.text(0) != "stir") a.Fail("expected open or stir");
    a.Expect(3, 3);
    r.engine();
    // The centre is read once, before the press, so the circle does not follow the target if it
    // moves during the stir.
    const Vector2 centre = r.ScreenPointOf(engine::ScriptTarget::Parse(a.word(1)));
    // At the upper limit of 100 laps the loop below runs 3600 frames.
    const int laps = a.Int(2, 1, 100);
    auto at = [&](int step) {
      // Step 0 lies 180 to the right of the centre, step 9 is a quarter turn on, and step 36 is
      // back at the start.
      const float angle = 6.2831853f * static_cast<float>(step) / static_cast<float>(kFramesPerLap);
      return Vector2{centre.x + kStirRadius * std::cos(angle), centre.y + kStirRadius * std::sin(angle)};
    };
    // The pointer is moved to the start of the circle before it is pressed, so the press does not
    // come with a jump from wherever it was last.
    engine::Input::Enqueue({InputEvent::Kind::PointerMove, at(0)});
    engine::Input::Enqueue({InputEvent::Kind::PointerDown, at(0)});
    r.Step(1);
    for (int step = 1; step <= laps * kFramesPerLap; ++step) {
      // One move is queued per frame, so the game sees the path as a drag: two laps give 72 moves.
      engine::Input::Enqueue({InputEvent::Kind::PointerMove, at(step)});
      r.Step(1);
    }
    // Lifts at the point of the last move. Without this event the pointer would still be down for
    // the commands that follow.
    engine::Input::Enqueue({InputEvent::Kind::PointerUp, at(laps * kFramesPerLap)});
    r.Step(1);
  }, "roast open | roast stir TARGET LAPS");

  t.AddCheck("roast", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 4);
    // Unlike checks that return a failed result, this one throws when the game or the area is
    // absent.
    Area_Roasting* area = Roast(r, "check roast");
    const std::string& what = a.text(0);
    if (what == "gauge") {
      a.Expect(3, 3);
      UI_Roasting* screen = UIManager::instance()->UI_ROASTING();
      // A screen or gauge that is not there counts as 0.
      const float gauge = screen && screen->m_roastingGuage ? screen->m_roastingGuage->m_currentGuage : 0.0f;
      const int n = a.Int(2, 0, 100);
      const bool above = a.text(1) == "above";
      if (!above && a.text(1) != "below") a.Fail("expected above or below");
      // Both comparisons are strict, so a gauge of exactly 50 is neither above 50 nor below 50.
      const bool holds = above ? gauge > static_cast<float>(n) : gauge < static_cast<float>(n);
      return holds ? ScriptCheckResult::Pass()
                   : ScriptCheckResult::Fail("roast gauge " + a.text(1) + " " + a.text(2), "gauge " + std::to_string(gauge));
    }
    if (what == "graded" || what == "ungraded") {
      a.Expect(1, 1);
      const std::string found = area->Is_Graded() ? "graded" : "ungraded";
      return found == what ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail("roast " + what, "roast " + found);
    }
    if (what == "endurance") {
      a.Expect(2, 2);
      ItemManager::ItemInfo* machine = ItemManager::instance()->Get_ItemInfo(std::string(UI_Roasting_Machine::kMachine));
      // Compared as text, with "none" standing for a machine the item manager does not know.
      const std::string found = machine ? std::to_string(machine->m_iEnduarance) : "none";
      return found == a.text(1) ? ScriptCheckResult::Pass()
                                : ScriptCheckResult::Fail("roast endurance " + a.text(1), "endurance " + found);
    }
    if (what != "idle" && what != "roasting" && what != "finished") a.Fail("expected idle, roasting, finished, gauge, graded or endurance");
    return CheckState(*area, a);
  }, "check roast idle|roasting|finished|gauge|graded|ungraded|endurance ...");
}

}  // namespace game
