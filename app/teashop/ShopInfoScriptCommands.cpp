/*
 * Lets a script show an item in the store's info popup, change an item's endurance and check the
 * endurance value. Each action first requires a running game, then turns the item's variable name
 * into its info through the item manager, and passes the item code on to the popup or manager. The
 * check reads the value from the same item info, and nothing is stored here.
 */
#include "app/teashop/ShopInfoScriptCommands.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/ItemManager.h"
#include "game/store/PopupShopInfo.h"
#include "game/store/StoreManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// An unknown name ends the command through a.Fail, so callers use the result without a null test.
// The index is a parameter because the item is the second word of the commands but the first of
// the check.
ItemManager::ItemInfo* Named(const ScriptArgs& a, size_t i) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(a.text(i));
  if (!info) a.Fail("no item named '" + a.text(i) + "'");
  return info;
}

}  // namespace

void ShopInfoScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();
  t.AddCommand("shopinfo", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 3);
    const std::string& what = a.text(0);
    if (!r.running()) throw engine::ScriptFailure("shopinfo " + what + ": the game is not running");
    if (what == "show") {
      a.Expect(2, 2);
      ItemManager::ItemInfo* info = Named(a, 1);
      engine::GameObject* go = StoreManager::instance()->m_storePopup.get();
      // A store without a popup object and a popup object without this component are treated
      // alike: both end in the failure below.
      PopupShopInfo* popup = go ? go->GetComponent<PopupShopInfo>() : nullptr;
      if (!popup) throw engine::ScriptFailure("shopinfo show: the store has no item info popup");
      popup->DisplayItemInfo(info->m_iItemCode);
    } else if (what == "endurance") {
      a.Expect(3, 3);
      ItemManager::ItemInfo* info = Named(a, 1);
      // The item is looked up before the number is read, so with both wrong the script hears about
      // the name. The number must lie between 0 and 100000.
      ItemManager::instance()->Change_Enduarance_Max(info->m_iItemCode, a.Int(2, 0, 100000));
    } else {
      a.Fail("expected show or endurance, found '" + what + "'");
    }
  }, "shopinfo show ITEM | shopinfo endurance ITEM N");

  t.AddCheck("endurance", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    if (!r.running()) throw engine::ScriptFailure("check endurance: the game is not running");
    ItemManager::ItemInfo* info = Named(a, 0);
    const std::string found = std::to_string(info->m_iEnduarance);
    // Compared as text, so the script must write the plain number: "05" does not match 5.
    return found == a.text(1) ? ScriptCheckResult::Pass()
                              : ScriptCheckResult::Fail("endurance " + a.text(1), "endurance " + found);
  }, "check endurance ITEM N");
}

}  // namespace game
