/*
 * Checks which tea lies on a tray slot, and places a material on the kitchen's displays for a
 * script. The check compares variable names, which it gets from the slot's tea code. The command
 * resolves the name, finds the scene's kitchen, fills a display and then initializes the recipe,
 * throwing at the first step that fails.
 */
#include "app/teashop/KitchenScriptCommands.h"

#include <string>

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/ItemManager.h"
#include "game/hall/Inventory.h"
#include "game/kitchen/Area_Kitchen.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

void KitchenScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();

  t.AddCheck("tray", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "tray " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    // The last valid slot follows the inventory's size, so a size of 4 allows 0 to 3.
    const int slot = a.Int(0, 0, Inventory::m_iInventorySize - 1);
    const int code = Inventory::Find()->TEA_CODE(slot);
    ItemManager::ItemInfo* info = code ? ItemManager::instance()->Get_ItemInfo(code) : nullptr;
    // Three outcomes: the variable name for a known code, the bare number for a code with no
    // record, and "none" for code 0.
    const std::string found = info ? info->m_strVariableName : (code ? std::to_string(code) : "none");
    if (found == a.text(1)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, found);
  }, "check tray SLOT TEA");

  t.AddCommand("kitchen", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    if (a.text(0) != "place") a.Fail("expected place");
    if (!r.running()) throw engine::ScriptFailure("kitchen place: the game is not running");
    ItemManager* items = ItemManager::instance();
    ItemManager::ItemInfo* info = items->Get_ItemInfo(a.text(1));
    if (!info) throw engine::ScriptFailure("kitchen place: no item named " + a.text(1));
    Area_Kitchen* kitchen = Area_Kitchen::Get();
    if (!kitchen) throw engine::ScriptFailure("kitchen place: the scene has no kitchen");
    if (!kitchen->Set_Display_Menu(info->m_iItemCode, true, items->Is_RefrigeratorMat(info->m_iItemCode)))
      throw engine::ScriptFailure("kitchen place: the displays refused " + a.text(1));
    // Runs only after a display has accepted the item, so the recipe is set up with the new
    // material in place.
    kitchen->Initialize_Recipe();
  }, "kitchen place VARIABLE_NAME");
}

}  // namespace game
