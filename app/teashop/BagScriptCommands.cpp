/*
 * Lets a scenario script drive the bag, item purchases and the doll-accessory draw, and check what
 * they show. Register hands the runner capture-free lambdas that look up the live store objects
 * again on each run, so nothing is kept between script lines. Commands call click handlers and
 * store methods directly, except for a bag cell, which is tapped at its screen point. Checks
 * reduce the current state to one text and compare it with the wanted text. When the game is not
 * running, commands throw ScriptFailure while checks return a failed result, in both cases before
 * a singleton is touched.
 */
#include "app/teashop/BagScriptCommands.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/ItemManager.h"
#include "game/mainscreen/InventoryScroll.h"
#include "game/popup/PopupManager.h"
#include "game/store/ButtonCategory.h"
#include "game/store/ButtonStoreItem.h"
#include "game/store/ButtonSubCategory.h"
#include "game/store/PopupShopInfo.h"
#include "game/store/StoreManager.h"
#include "game/store/UI_DollAccShop.h"
#include "game/store/UI_DollAcc_Category.h"
#include "game/widgets/RandomScrollEffect.h"
#include "game/widgets/RecycleScrollRect.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// Callers dereference the result without a test, so they depend on a.Fail not returning.
InventoryScroll* Bag(const ScriptArgs& a) {
  InventoryScroll* bag = InventoryScroll::Find();
  if (!bag) a.Fail("the store has no bag laid out");
  return bag;
}

// A store without the draw object and an object without the component end in the same failure, so
// callers get a usable pointer.
UI_DollAccShop* Draw(const ScriptArgs& a) {
  engine::GameObject* go = StoreManager::instance()->m_dollDecoShop.get();
  UI_DollAccShop* draw = go ? go->GetComponent<UI_DollAccShop>() : nullptr;
  if (!draw) a.Fail("the store has no doll-accessory draw laid out");
  return draw;
}

// An empty sub asks for a category tab, otherwise a sub-category tab is tapped. The first match
// ends the search, and null list entries or tabs without the button component are passed over.
void TapTab(const ScriptArgs& a, InventoryScroll* bag, const std::string& category, const std::string& sub) {
  if (sub.empty()) {
    for (auto& tab : bag->m_categoryButtonList) {
      auto* button = tab ? tab->GetComponent<ButtonCategory>() : nullptr;
      if (button && button->CATEGORY() == category) return button->ClickCategoryButton();
    }
    a.Fail("the bag has no category tab '" + category + "'");
  }
  // Only sub is matched here; category serves the failure text alone. The caller therefore has to
  // bring up the right category first, or a tab of the same name under the shown one would be
  // tapped.
  for (auto& tab : bag->m_subCategoryButtonList) {
    auto* button = tab ? tab->GetComponent<ButtonSubCategory>() : nullptr;
    if (button && button->m_subCategory == sub) return button->ClickSubCategoryButton();
  }
  a.Fail("the bag's category '" + category + "' has no sub-category tab '" + sub + "'");
}

// Joins item names with single spaces in the order of the codes. A code without item info prints
// as its number, so a failed check still shows it, and an empty list becomes "none", the word a
// script writes for an empty bag.
std::string Names(const std::vector<int>& codes) {
  std::string out;
  for (int code : codes) {
    const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
    if (!out.empty()) out += " ";
    out += info ? info->m_strVariableName : std::to_string(code);
  }
  return out.empty() ? "none" : out;
}

// The store buttons of the bag's cells in view.
std::vector<ButtonStoreItem*> Cells(InventoryScroll* bag) {
  std::vector<ButtonStoreItem*> out;
  if (!bag->m_scrollRect) return out;
  for (auto& cell : bag->m_scrollRect->AllCells()) {
    // Cells that are hidden or carry no store button are left out, so neither the cell tap nor the
    // selection check can act on one.
    auto* button = cell.Item && cell.Item->activeInHierarchy() ? cell.Item->GetComponent<ButtonStoreItem>() : nullptr;
    if (button) out.push_back(button);
  }
  return out;
}

}  // namespace

void BagScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();
  t.AddCommand("bag", [](ScenarioRunner& r, const ScriptArgs& a) {
    // This range admits the longest form, "tab CATEGORY SUB". Each verb then narrows it, so "bag
    // open x" gets past this line and is rejected in its own branch.
    a.Expect(1, 3);
    const std::string& what = a.text(0);
    if (!r.running()) throw engine::ScriptFailure("bag " + what + ": the game is not running");
    InventoryScroll* bag = Bag(a);
    if (what == "open") {
      a.Expect(1, 1);
      StoreManager::instance()->Open_Bag();
    } else if (what == "close") {
      a.Expect(1, 1);
      bag->gameObject()->SetActive(false);
    } else if (what == "tab") {
      a.Expect(2, 3);
      // The sub-category tab of the category shown is tapped alone; another category's tab first.
      if (a.size() == 2 || bag->CATEGORY() != a.text(1)) TapTab(a, bag, a.text(1), std::string());
      // Comes after the category tap because TapTab searches the sub-category tabs the bag holds
      // at that moment. The form without SUB taps the category even when it is already shown.
      if (a.size() == 3) TapTab(a, bag, a.text(1), a.text(2));
    } else if (what == "cell") {
      a.Expect(2, 2);
      // A real tap on the cell that shows the item.
      for (ButtonStoreItem* button : Cells(bag)) {
        // A cell may have no item info, hence the test before the name is read.
        const ItemManager::ItemInfo* info = button->ITEM_INFO();
        if (info && info->m_strVariableName == a.text(1)) return r.Tap(r.ScreenPointOf(button->gameObject()));
      }
      // Also reached for an item the bag lists but has scrolled out of view, since the search
      // covers active cells only.
      a.Fail("the bag shows no cell of '" + a.text(1) + "'");
    } else {
      a.Fail("expected open, close, tab or cell, found '" + what + "'");
    }
  }, "bag open|close|tab CATEGORY [SUB]|cell NAME");

  t.AddCommand("shop-buy", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 2);
    if (!r.running()) throw engine::ScriptFailure("shop-buy: the game is not running");
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(a.text(0));
    if (!info) a.Fail("no item named '" + a.text(0) + "'");
    // The upper bound is the largest 32-bit int, so the cast cannot lose digits.
    const int count = a.size() == 2 ? static_cast<int>(a.Integer(1, 1, 2147483647)) : 1;
    StoreManager* store = StoreManager::instance();
    // Taken from the item's state before Purchase_Item runs. An item with m_isBuying set, or with
    // a count above zero, goes straight to the purchase without the popup.
    const bool greet = !info->m_isBuying && info->m_iItemCount <= 0;
    if (ItemManager::instance()->Dollar() < info->m_iPriceDollar * count) a.Fail("too little money for " + a.text(0));
    if (greet) store->Init_Popup(info->m_strVariableName, false);
    store->Purchase_Item(info->m_iItemCode, count);
  }, "shop-buy NAME [COUNT]");

  t.AddCheck("bag-list", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1000);
    // Rebuilt with the same single-space joining that Names uses, so one string comparison covers
    // the names, their number and their order.
    std::string want;
    for (size_t i = 0; i < a.size(); ++i) want += (i ? " " : "") + a.text(i);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    const std::string found = Names(Bag(a)->Codes());
    return found == want ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  }, "check bag-list NAME...|none");

  t.AddCheck("bag-panel", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    if (!r.running()) return ScriptCheckResult::Fail(a.text(0), "(the game is not running)");
    const std::string found = Bag(a)->IsPanelOpen() ? "open" : "closed";
    return found == a.text(0) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(a.text(0), found);
  }, "check bag-panel open|closed");

  // The info panel shows the item under its name, and only that item's cell is marked selected.
  t.AddCheck("bag-info", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    if (!r.running()) return ScriptCheckResult::Fail(a.text(0), "(the game is not running)");
    InventoryScroll* bag = Bag(a);
    PopupShopInfo* popup = bag->popup();
    if (!popup || !popup->gameObject()->activeInHierarchy()) return ScriptCheckResult::Fail(a.text(0), "(no info panel shown)");
    const ItemManager::ItemInfo* shown = ItemManager::instance()->Get_ItemInfo(popup->m_itemCode);
    // Starts as the shown item's name and gains a suffix for each mismatch, so it equals the
    // wanted name only when all agrees. With "milk" wanted and shown but the cell of "tea" marked,
    // it reads "milk with selected cells 'tea'" and the check fails with that reason.
    std::string found = shown ? shown->m_strVariableName : std::to_string(popup->m_itemCode);
    // A missing title text counts as a wrong title and prints as empty. An unknown item code skips
    // this test, as there is no name to compare with.
    if (shown && (!popup->m_titleText || popup->m_titleText->text != shown->m_strKorName))
      found += " titled '" + (popup->m_titleText ? popup->m_titleText->text : std::string()) + "'";
    // Two marked cells give "tea milk", which cannot equal a single name. If the wanted item's
    // cell is out of view this stays empty and the check fails too.
    std::string selected;
    for (ButtonStoreItem* button : Cells(bag)) {
      const ItemManager::ItemInfo* info = button->ITEM_INFO();
      if (info && button->m_selectMark && button->m_selectMark->activeSelf())
        selected += (selected.empty() ? "" : " ") + info->m_strVariableName;
    }
    if (selected != a.text(0)) found += " with selected cells '" + selected + "'";
    return found == a.text(0) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(a.text(0), found);
  }, "check bag-info NAME");

  t.AddCommand("dolldraw", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 2);
    const std::string& what = a.text(0);
    if (!r.running()) throw engine::ScriptFailure("dolldraw " + what + ": the game is not running");
    UI_DollAccShop* draw = Draw(a);
    if (what == "open") {
      a.Expect(1, 1);
      StoreManager::instance()->Open_DollDecoShop();
    } else if (what == "close") {
      a.Expect(1, 1);
      draw->OnClick_Back();
    } else if (what == "category") {
      a.Expect(2, 2);
      for (int i = 0; i < UI_DollAccShop::kTypeCount; ++i) {
        const auto type = static_cast<UI_DollAccShop::TYPE>(i);
        // A match returns from the loop, so the failure below is reached only by a word that names
        // no type.
        if (UI_DollAccShop::Name(type) != a.text(1)) continue;
        if (UI_DollAcc_Category* button = draw->CategoryButton(type)) button->OnClick();
        return;
      }
      a.Fail("expected all, head, body or etc, found '" + a.text(1) + "'");
    } else if (what == "buy") {
      a.Expect(1, 1);
      draw->OnClick_Buy();
    } else {
      a.Fail("expected open, close, category or buy, found '" + what + "'");
    }
  }, "dolldraw open|close|category TYPE|buy");

  t.AddCheck("dolldraw-reel", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    if (!r.running()) return ScriptCheckResult::Fail(a.text(0), "(the game is not running)");
    RandomScrollEffect* reel = PopupManager::instance()->m_randomEffect.get();
    // A reel that does not exist counts as stopped.
    const std::string found = reel && reel->m_isStart ? "running" : "stopped";
    return found == a.text(0) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(a.text(0), found);
  }, "check dolldraw-reel running|stopped");
}

}  // namespace game
