/*
 * Adds one check that reads a saved doll, turns the accessory code in the asked slot into a
 * variable name and compares it with the expected word. An empty slot gives none, and a code
 * without an item entry gives its number.
 */
#include "app/teashop/DollAccScriptCommands.h"

#include <memory>
#include <string>

#include "engine/script/ScenarioRunner.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

void DollAccScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();
  t.AddCheck("doll-acc", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(3, 3);
    const std::string want = "doll-acc " + a.text(0) + " " + a.text(1) + " " + a.text(2);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(a.text(0));
    if (!doll) return ScriptCheckResult::Fail(want, "(no doll saved there)");
    const std::optional<int> worn = doll->Get_Deco(a.text(1));
    std::string found = "none";
    if (worn) {
      const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(*worn);
      found = item ? item->m_strVariableName : std::to_string(*worn);
    }
    // Looks up the expected name before comparing, so that a mistyped item is reported as a bad
    // argument and not as a doll wearing the wrong thing.
    if (a.text(2) != "none" && !ItemManager::instance()->Get_ItemInfo(a.text(2))) a.Fail("no item " + a.text(2));
    if (found == a.text(2)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, found);
  }, "check doll-acc KEY SLOT ITEM|none");
}

}  // namespace game
