/*
 * Registers one script command and four checks over the main screen's widgets, its navigation bar
 * and the shared picture. Each handler tests its argument count first and then whether the game
 * runs. The command throws a ScriptFailure when it cannot act, while a check hands back a failed
 * result. A check builds the text it wants and the text it finds and compares them as strings, so
 * a failure shows both sides.
 */
#include "app/teashop/MainScreenScriptCommands.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/SharingManager.h"
#include "game/core/UIManager.h"
#include "game/hall/AreaManager.h"
#include "game/mainscreen/Navigation.h"
#include "game/mainscreen/NavigationButton.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Main_EventWidgetManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// Areas are single-bit flags, so index n stands for the flag 1 << n: index 0 gives 1, index 3
// gives 8. The text must equal AreaManager::Name of a flag exactly, case included. The return
// after Fail gives the function a value on that path too.
AreaManager::Area_Flag AreaByName(const ScriptArgs& a, size_t index) {
  for (int n = 0; n < AreaManager::m_iAreaCount; ++n) {
    const auto flag = static_cast<AreaManager::Area_Flag>(1 << n);
    if (AreaManager::Name(flag) == a.text(index)) return flag;
  }
  a.Fail("no area named '" + a.text(index) + "'");
  return AreaManager::Area_Flag::Title;
}

// The navigation button of the area named by the first argument; none without a bar.
NavigationButton* NaviButton(const ScriptArgs& a) {
  // The area name is looked up only once the bar exists; without a bar the result is null whatever
  // the name says.
  UI_Main* main = UIManager::instance()->UI_MAIN();
  return main && main->m_navigation ? main->m_navigation->Button(AreaByName(a, 0)) : nullptr;
}

// Returns a main screen that is never null, or throws with the command's name in the message, so
// the caller needs no test of its own.
UI_Main* Main(ScenarioRunner& r, const char* command) {
  if (!r.running()) throw engine::ScriptFailure(std::string(command) + ": the game is not running");
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (!main) throw engine::ScriptFailure(std::string(command) + ": no main screen");
  return main;
}

}  // namespace

void MainScreenScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("widget", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(3, 3);
    UI_Main* main = Main(r, "widget");
    if (a.text(0) == "area") {
      // The script names the area before the image, while Init_EventWidget takes the image first,
      // hence the swapped indexes.
      main->Init_EventWidget(a.text(2), AreaByName(a, 1), false, "");
    } else if (a.text(0) == "quest") {
      main->Init_QuestWidget(a.text(1), a.text(2));
    } else {
      a.Fail("expected area AREA IMAGE or quest CODE CUSTOMER, found '" + a.text(0) + "'");
    }
  }, "widget area AREA IMAGE | widget quest CODE CUSTOMER");

  runner.commands().AddCheck("widgets", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const std::string want = "widgets " + a.text(0);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    UI_Main* main = UIManager::instance()->UI_MAIN();
    // A missing main screen or widget manager counts as 0 widgets, so `widgets 0` passes then.
    const size_t n = main && main->m_eventWidgets ? main->m_eventWidgets->Widgets().size() : 0;
    return std::to_string(n) == a.text(0) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, std::to_string(n));
  });

  runner.commands().AddCheck("navi", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "navi " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    NavigationButton* b = NaviButton(a);
    if (!b) return ScriptCheckResult::Fail(want, "(no button)");
    // The lock is tested first, so a locked button reads "locked" whatever IsOpen returns.
    const std::string found = !b->m_isUse ? "locked" : b->IsOpen() ? "open" : "closed";
    return found == a.text(1) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  });

  runner.commands().AddCheck("navi-new", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "navi-new " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    NavigationButton* b = NaviButton(a);
    if (!b) return ScriptCheckResult::Fail(want, "(no button)");
    const std::string found = b->NewIconShown() ? "true" : "false";
    return found == a.text(1) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  });

  runner.commands().AddCheck("share-image", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "share-image " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    auto size = engine::OffscreenTarget::ReadPngSize(SharingManager::ShareImagePath());
    if (!size) return ScriptCheckResult::Fail(want, "(no picture at " + SharingManager::ShareImagePath() + ")");
    const std::string found = std::to_string(size->first) + " " + std::to_string(size->second);
    // Width and height are compared as one text: a picture of 1280 by 720 gives "1280 720".
    return found == a.text(0) + " " + a.text(1) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  });
}

}  // namespace game
