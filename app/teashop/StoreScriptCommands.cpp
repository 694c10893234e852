/*
 * Lets a scenario script drive the shops and the package offers through the game's own managers,
 * then check which items the open list shows. The store command picks its action from the first
 * word and hands the rest to StoreManager, PackageController, ItemManager or the back end. Both
 * show and the shop-row check work on StoreManager's current list, so a script opens a shop before
 * it scrolls or expects a row to be shown. Most wrong words end in a script failure that quotes
 * what was found.
 */
#include "app/teashop/StoreScriptCommands.h"

#include <algorithm>
#include <string>

#include "engine/script/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/script/ScriptFailure.h"
#include "engine/ui/RectTransform.h"
#include "game/online/ServerManager.h"
#include "platform/BackendService.h"
#include "game/store/ButtonStoreItem.h"
#include "game/store/PackageController.h"
#include "game/store/ShopScroll.h"
#include "game/store/StoreManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;

namespace {

// Compares the word with the controller's own names, so a script spells an activity exactly as the
// game does.
PackageController::TYPE Activity(const ScriptArgs& a, size_t i) {
  using TYPE = PackageController::TYPE;
  for (TYPE t : {TYPE::HARVEST, TYPE::ROAST, TYPE::CATCH_OOL, TYPE::SPECIAL_SHOP}) {
    if (a.text(i) == PackageController::Name(t)) return t;
  }
  a.Fail("expected HARVEST, ROAST, CATCH_OOL or SPECIAL_SHOP, found '" + a.text(i) + "'");
  // Fail is relied on not to return, here as in the branches below that use a pointer right after
  // testing it; this value just completes the function.
  return TYPE::TUTO;
}

}  // namespace

void StoreScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("store", [](ScenarioRunner& r, const ScriptArgs& a) {
    // The widest range any action takes; each branch narrows it to its own count once the action
    // is known.
    a.Expect(1, 3);
    const std::string& what = a.text(0);
    if (!r.running()) throw engine::ScriptFailure("store " + what + ": the game is not running");
    StoreManager* store = StoreManager::instance();
    if (what == "open") {
      a.Expect(2, 2);
      const std::string& shop = a.text(1);
      if (shop == "currency") store->Open_Shop(ItemManager::SHOP_TYPE::currency);
      else if (shop == "material") store->Open_Shop(ItemManager::SHOP_TYPE::material);
      else if (shop == "special") store->Open_Shop(ItemManager::SHOP_TYPE::special);
      else a.Fail("expected currency, material or special, found '" + shop + "'");
    } else if (what == "close") {
      a.Expect(1, 1);
      store->Close_Shop();
    } else if (what == "tab") {
      a.Expect(2, 3);
      // Two words pick a category; a third names the sub category inside it.
      if (a.size() == 2) store->ChangeCategory(a.text(1));
      else store->ChangeSubCategory(a.text(1), a.text(2));
    } else if (what == "activity") {
      a.Expect(2, 2);
      PackageController::instance()->Set_Count_fromSaveData(Activity(a, 1));
    } else if (what == "offers") {
      a.Expect(2, 2);
      PackageController::instance()->Init_PackageUI(Activity(a, 1));
    } else if (what == "vote") {
      a.Expect(2, 2);
      // The remote switch is the count of one vote item of the back end's "SeasonPass" table.
      platform::BackendService& service = platform::BackendService::Current();
      if (a.text(1) == "fail") {
        service.FailCalls("GetItem", -1, platform::GameBackend::kServiceError);
      } else {
        // The bounds keep the count within 32 bits, and a negative count is accepted.
        const int64_t count = a.Integer(1, -2147483647, 2147483647);
        // Sets the failing calls back to 0 before the row is written, so an earlier "vote fail"
        // does not hide the new count.
        service.FailCalls("GetItem", 0);
        service.RunDirect([count](platform::GameBackend& b) {
          b.store().PutItem("SeasonPass", "CE_waxmokqpbajdvahbqff", {{"Number", "0"}, {"Count", std::to_string(count)}});
        });
      }
    } else if (what == "grant") {
      a.Expect(2, 2);
      ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(a.text(1));
      if (!info) a.Fail("no item named '" + a.text(1) + "'");
      store->Pack_Item(info->m_iItemCode);
    } else if (what == "show") {
      // Scrolls the open list so the item's slot stands in the middle of its view, as a player's drag would.
      a.Expect(2, 2);
      // A closed shop can leave its list object in place but inactive, so both cases count as no
      // open list.
      engine::GameObject* list = store->Get_CurrentSlotScroll();
      ShopScroll* scroll = list && list->activeInHierarchy() ? list->GetComponent<ShopScroll>() : nullptr;
      if (!scroll || !scroll->m_slotRoot) a.Fail("no shop list is open");
      engine::Transform* found = nullptr;
      for (ButtonStoreItem* slot : scroll->m_slotRoot->GetComponentsInChildren<ButtonStoreItem>(false)) {
        if (slot->gameObject()->name() == a.text(1)) found = slot->transform();
      }
      // If the slot root is no RectTransform, content and so viewport stay null, and the test
      // below stops before content is used.
      auto* content = dynamic_cast<engine::RectTransform*>(scroll->m_slotRoot->transform());
      engine::Transform* viewport = content ? content->parent() : nullptr;
      if (!found || !viewport) a.Fail("the open list shows no slot of '" + a.text(1) + "'");
      const float offset = viewport->InverseTransformPoint(found->position()).y;
      // Within the list's travel, so the list does not spring back under the tap.
      auto* view = dynamic_cast<engine::RectTransform*>(viewport);
      // Content shorter than its view has no travel, which pins the list at 0. For content 2000
      // high in a view of 800 the travel is 1200.
      const float travel = view ? std::max(0.0f, content->size().y - view->size().y) : 0.0f;
      // The slot's offset is taken off the present position. With travel 1200 and the list at 300,
      // a slot at -500 moves it to 800; one at -1500 would ask for 1800 and stops at 1200.
      const float y = std::clamp(content->anchoredPosition().y - offset, 0.0f, travel);
      content->setAnchoredPosition({content->anchoredPosition().x, y});
    } else {
      a.Fail("expected open, close, tab, activity, offers, vote, grant or show, found '" + what + "'");
    }
  }, "store open|close|tab|activity|offers|vote|grant|show ...");

  // The open shop list shows (or does not show) a slot of the item.
  runner.commands().AddCheck("shop-row", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string& want = a.text(1);
    // A misspelt expectation is an error in the script itself, while a game that is not running is
    // returned as an ordinary failed check.
    if (want != "shown" && want != "hidden") a.Fail("expected shown or hidden, found '" + want + "'");
    if (!r.running()) return engine::ScriptCheckResult::Fail("shop-row " + a.text(0), "(the game is not running)");
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(a.text(0));
    if (!info) a.Fail("no item named '" + a.text(0) + "'");
    engine::GameObject* list = StoreManager::instance()->Get_CurrentSlotScroll();
    // With no list open nothing counts as shown, so "hidden" also passes while the shop is closed.
    const bool shown = list && list->activeInHierarchy() && list->GetComponent<ShopScroll>()->IsSlotActive(info->m_iItemCode);
    if (shown == (want == "shown")) return engine::ScriptCheckResult::Pass();
    return engine::ScriptCheckResult::Fail("shop-row " + a.text(0) + " " + want, shown ? "shown" : "hidden");
  }, "check shop-row NAME shown|hidden");
}

}  // namespace game
