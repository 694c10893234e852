#include "app/teashop/ItemScriptCommands.h"

#include <string>

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/ItemManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

void ItemScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();

  t.AddCheck("item", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "item " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    const int64_t count = a.Integer(1);
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(a.text(0));
    if (!info) return ScriptCheckResult::Fail(want, "(no such item)");
    if (info->m_iItemCount == count) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, std::to_string(info->m_iItemCount));
  }, "check item VARIABLE_NAME COUNT");

  t.AddCommand("give", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(3, 3);
    if (a.text(0) != "item") a.Fail("expected item");
    if (!r.running()) throw engine::ScriptFailure("give item: the game is not running");
    const int64_t count = a.Integer(2);
    ItemManager* items = ItemManager::instance();
    ItemManager::ItemInfo* info = items->Get_ItemInfo(a.text(1));
    if (!info) throw engine::ScriptFailure("give item: no item named " + a.text(1));
    items->Add_Item(info, static_cast<int>(count));
  }, "give item VARIABLE_NAME COUNT");
}

}  // namespace game
