/*
 * Adds two checks on the kitchen displays that read different sources. The first reads the
 * material codes from the save and takes a display number; the second looks at the slot views of
 * the scene's current kitchen display and so takes a slot alone. Both test that the game is
 * running before they touch a manager or the scene, and both report a mismatch with the value
 * found.
 */
#include "app/teashop/DisplayScriptCommands.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "engine/world/SpriteRenderer.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/Item_DisplaySlot.h"
#include "game/kitchen/Kitchen_Display.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// Shared by both checks so that they accept the same slots; the upper limit is one below the count
// because slots start at 0.
int SlotIndex(const ScriptArgs& a, int at) {
  return a.Int(at, 0, Kitchen_Display::m_iSlotCount - 1);
}

}  // namespace

void DisplayScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();

  t.AddCheck("display", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(3, 3);
    const std::string want = "display " + a.text(0) + " " + a.text(1) + " " + a.text(2);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    const int display = a.Int(0, 0, Kitchen_Display::kDisplayCount - 1);
    const int slot = SlotIndex(a, 1);
    const std::vector<int> codes = SaveManager::instance()->Get_KichenDisplayInfo(display);
    const int code = codes[static_cast<size_t>(slot)];
    ItemManager::ItemInfo* info = code ? ItemManager::instance()->Get_ItemInfo(code) : nullptr;
    // Code 0 marks an empty slot and gives none. A code without an item entry is shown as its
    // number, so the failure still tells what was saved.
    const std::string found = info ? info->m_strVariableName : (code ? std::to_string(code) : "none");
    if (found == a.text(2)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, found);
  }, "check display D SLOT VARIABLE_NAME");

  t.AddCheck("display-selected", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "display-selected " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    const int slot = SlotIndex(a, 0);
    if (a.text(1) != "true" && a.text(1) != "false") a.Fail("expected true or false");
    Area_Kitchen* kitchen = Area_Kitchen::Get();
    Kitchen_Display* display = kitchen ? kitchen->m_display.get() : nullptr;
    if (!display) return ScriptCheckResult::Fail(want, "(the scene has no kitchen display)");
    Item_DisplaySlot* view = display->m_displayItems[static_cast<size_t>(slot)];
    // A slot without a view or a highlight sprite reads as not lit, so expecting false passes
    // there. A missing display has already failed above, whichever value was expected.
    const bool lit = view && view->m_spriteSelect && view->m_spriteSelect->gameObject()->activeInHierarchy();
    if (lit == (a.text(1) == "true")) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, lit ? "true" : "false");
  }, "check display-selected SLOT true|false");
}

}  // namespace game
