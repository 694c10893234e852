/*
 * Lets a scenario script act on the tutorials and ask where they stand. The "tuto" command finds
 * the guide now in charge, the opening script or else the overlay, takes a point or a path from
 * it, and hands that to the runner as a tap or drag. The "tuto" and "howto" checks turn the game's
 * state into a short text and compare it with one built from the script's arguments. Commands
 * throw when there is nothing to act on, while checks report a mismatch together with what was
 * found.
 */
#include "app/teashop/TutorialScriptCommands.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/GameSettings.h"
#include "game/core/UIManager.h"
#include "game/popup/PopupManager.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/Tutorial_Area.h"
#include "game/tutorial/Tutorial_Title.h"
#include "game/tutorial/Tutorial_UI.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;
using engine::ScriptFailure;

namespace {
// The walkthroughs by their overlay's area, as the scripts name them.
constexpr const char* kAreaNames[] = {"TeaShop", "Harvest", "CreateDoll", "Adventure", "Spin", "FixDoll"};

// The opening script, when it is shown: its guides come first.
Tutorial* Opening(ScenarioRunner& r, const std::string& what) {
  // Throwing here leaves null with a single meaning for callers: the game runs, but the opening is
  // not active.
  if (!r.running()) throw ScriptFailure(what + ": the game is not running");
  UIManager* ui = UIManager::instance();
  return ui->IsTutorialActive() ? ui->UI_TUTO() : nullptr;
}

// Never returns null: a missing or hidden overlay throws, so callers use the result directly.
Tutorial_UI* Overlay(ScenarioRunner& r, const std::string& what) {
  if (!r.running()) throw ScriptFailure(what + ": the game is not running");
  Tutorial_UI* overlay = TutorialManager::instance()->m_overlay;
  if (!overlay || !overlay->gameObject()->activeInHierarchy()) throw ScriptFailure(what + ": the tutorial overlay is not shown");
  return overlay;
}
}  // namespace

void TutorialScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("tuto", [](ScenarioRunner& r, const ScriptArgs& a) {
    // The widest range of any verb; the branches below narrow it for themselves.
    a.Expect(1, 3);
    const std::string verb = a.text(0);
    if (verb == "opening") {
      a.Expect(2, 2);
      const std::string on = a.text(1);
      if (on != "on" && on != "off") a.Fail("expected on or off, found '" + on + "'");
      // As the launch option does, for the launches that follow.
      GameSettings::SetOverride(Tutorial::kSettingKey, on == "on" ? std::optional<std::string>("true") : std::nullopt);
    } else if (verb == "guide") {
      a.Expect(1, 1);
      Tutorial* opening = Opening(r, "tuto guide");
      // Overlay is called only without an opening, since it would throw while the overlay is
      // hidden. An opening that has no target does not fall back to the overlay; it fails on the
      // next line.
      std::optional<engine::Vector3> target = opening ? opening->GuideTarget() : Overlay(r, "tuto guide")->GuideTarget();
      if (!target) throw ScriptFailure("tuto guide: no pointer is shown");
      r.Tap({target->x, target->y});
    } else if (verb == "hand") {
      // "tuto hand" drags over 10 frames and "tuto hand frames 30" over 30. Two arguments, as in
      // "tuto hand frames", match neither form and end in the failure below.
      int frames = 10;
      if (a.size() == 3) {
        if (a.text(1) != "frames") a.Fail("expected frames N, found '" + a.text(1) + "'");
        frames = a.Int(2, 1, 600);
      } else if (a.size() != 1) {
        a.Fail("expected tuto hand [frames N]");
      }
      // HandPath fills both points, and they are read only after it has returned true.
      engine::Vector3 from, to;
      Tutorial* opening = Opening(r, "tuto hand");
      const bool shown = opening ? opening->HandPath(from, to) : Overlay(r, "tuto hand")->HandPath(from, to);
      if (!shown) throw ScriptFailure("tuto hand: no guide hand is shown");
      r.Drag({from.x, from.y}, {to.x, to.y}, frames);
    } else if (verb == "title") {
      a.Expect(1, 1);
      Tutorial_UI* overlay = Overlay(r, "tuto title");
      // The overlay can be up without its card, so the card's own visibility is tested as well.
      if (!overlay->m_title || !overlay->m_title->gameObject()->activeInHierarchy()) throw ScriptFailure("tuto title: no title card is shown");
      r.Tap(r.ScreenPointOf(overlay->m_title->gameObject()));
    } else {
      a.Fail("expected opening, guide, hand or title, found '" + verb + "'");
    }
  }, "tuto opening on|off | tuto guide | tuto hand [frames N] | tuto title");

  runner.commands().AddCheck("tuto", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 2);
    // Has to come before Opening, which would throw instead of giving a failed result.
    if (!r.running()) return ScriptCheckResult::Fail("tuto " + a.text(0), "(the game is not running)");
    TutorialManager* tuto = TutorialManager::instance();
    Tutorial* opening = Opening(r, "check tuto");
    // The opening wins even if m_isTuto is also set. At stage 2 this gives "opening 2"; otherwise
    // it is the state's name, a space and the index, or "none".
    const std::string found = opening        ? "opening " + std::to_string(opening->CurrentStage())
                              : tuto->m_isTuto ? TutorialManager::Name(tuto->State()) + " " + std::to_string(tuto->Index())
                                               : std::string("none");
    if (a.text(0) == "none") {
      a.Expect(1, 1);
      return found == "none" ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail("tuto none", found);
    }
    a.Expect(2, 2);
    // Built in the same form as found, so the two compare as plain text. A word that names no
    // state therefore shows up as a mismatch, not as a script error.
    const std::string want = a.text(0) + " " + std::to_string(a.Int(1));
    return found == want ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail("tuto " + want, found);
  }, "check tuto STATE INDEX | check tuto opening STAGE | check tuto none");

  runner.commands().AddCheck("howto", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 2);
    if (!r.running()) return ScriptCheckResult::Fail("howto " + a.text(0), "(the game is not running)");
    engine::GameObject* tuto = PopupManager::instance()->m_tuto.get();
    // area is non-null only when tuto is, so testing area first below guards both pointers.
    auto* area = tuto ? tuto->GetComponent<Tutorial_Area>() : nullptr;
    Tutorial_Area::AREA running{};
    const bool shown = area && tuto->activeInHierarchy() && area->Running(running);
    // The enum's value indexes kAreaNames, so that array has to keep the order of AREA: value 1
    // with m_tutoNum 3 reads "Harvest 3".
    const std::string found = shown ? std::string(kAreaNames[static_cast<int>(running)]) + " " + std::to_string(area->m_tutoNum) : "none";
    if (a.text(0) == "none") {
      a.Expect(1, 1);
      return found == "none" ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail("howto none", found);
    }
    a.Expect(2, 2);
    const std::string want = a.text(0) + " " + std::to_string(a.Int(1));
    return found == want ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail("howto " + want, found);
  }, "check howto AREA STEP | check howto none");
}

}  // namespace game
