/*
 * Stands a temporary panel of item buttons in the open shop's frame, hiding the shop's own lists
 * while it is there. Laying out replaces an earlier panel, hides the lists, creates the buttons
 * and binds them; "refresh" repeats only the binding, and "close" removes the panel and brings the
 * current list back. The panel is found again by its name under the frame rather than through a
 * kept pointer. The one thing remembered between commands is the shop type, which a later refresh
 * needs.
 */
#include "app/teashop/ShopButtonScriptCommands.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/store/ButtonStoreItem.h"
#include "game/mainscreen/InventoryScroll.h"
#include "game/store/Item_Store.h"
#include "game/store/StoreManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;

namespace {

constexpr const char* kPanel = "ShopButtons";
// Rows are 200 high with a gap of 10, so each starts 210 below the one before.
constexpr float kRowHeight = 200.0f;
constexpr float kGap = 10.0f;
// The shop the panel's buttons are bound for.
ItemManager::SHOP_TYPE g_type = ItemManager::SHOP_TYPE::currency;

// The frame the shop's lists stand in.
engine::GameObject* ListFrame() {
  // The long list is preferred and the basic one used only when that is absent; their parent is
  // the frame. Null comes back when the store has neither list, or the list has no parent.
  StoreManager* store = StoreManager::instance();
  engine::GameObject* list = store->m_longShopScroll ? store->m_longShopScroll.get() : store->m_basicShopScroll.get();
  engine::Transform* parent = list ? list->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

// Looks the panel up by name each time. Remove() renames the old panel, so this returns null right
// after a removal even though the object may still exist.
engine::GameObject* Panel() {
  engine::GameObject* frame = ListFrame();
  engine::Transform* found = frame ? frame->transform()->Find(kPanel) : nullptr;
  return found ? found->gameObject() : nullptr;
}

// Turning off hides both lists, but turning on shows only the one the store holds as current, so
// the two never appear together through this call.
void Show_Lists(bool on) {
  StoreManager* store = StoreManager::instance();
  if (!on) {
    for (auto* list : {store->m_longShopScroll.get(), store->m_basicShopScroll.get()})
      if (list) list->SetActive(false);
  } else if (store->m_currentSlotScroll) {
    store->m_currentSlotScroll->SetActive(true);
  }
}

// "bag" is handled by the caller and does not reach this function, though the message lists it as
// a valid word.
ItemManager::SHOP_TYPE Shop(const ScriptArgs& a, const std::string& word) {
  if (word == "currency") return ItemManager::SHOP_TYPE::currency;
  if (word == "material") return ItemManager::SHOP_TYPE::material;
  if (word == "interior") return ItemManager::SHOP_TYPE::interior;
  a.Fail("expected currency, material, interior or bag, found '" + word + "'");
  return ItemManager::SHOP_TYPE::currency;
}

// Gone at once for the lookups of the commands that follow in the same frame.
void Remove(engine::GameObject* panel) {
  panel->SetActive(false);
  panel->setName(std::string(kPanel) + " (removed)");
  engine::GameObject::Destroy(panel);
}

// Each button finds its item by its own object name, so renaming a button breaks its binding. An
// InventoryScroll on the panel marks it as a bag, which is how a refresh knows the kind without
// being told. Inactive buttons are bound too, and those without a view or a known item are
// skipped.
void Bind(engine::GameObject* panel) {
  const bool bag = panel->GetComponent<InventoryScroll>() != nullptr;
  for (ButtonStoreItem* button : panel->GetComponentsInChildren<ButtonStoreItem>(true)) {
    auto* view = button->gameObject()->GetComponent<Item_Store>();
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(button->gameObject()->name());
    if (!view || !info) continue;
    if (bag) view->SetItemInfo_Inven(info->m_iItemCode);
    else view->SetItemInfo(info->m_iItemCode, g_type);
  }
}

}  // namespace

void ShopButtonScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("shop-buttons", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 7);
    const std::string& what = a.text(0);
    if (!r.running()) throw engine::ScriptFailure("shop-buttons " + what + ": the game is not running");
    if (what == "refresh" || what == "close") {
      a.Expect(1, 1);
      engine::GameObject* panel = Panel();
      if (!panel) a.Fail("no shop buttons are laid out");
      if (what == "refresh") {
        Bind(panel);
      } else {
        Remove(panel);
        Show_Lists(true);
      }
      return;
    }
    a.Expect(2, 7);
    engine::GameObject* frame = ListFrame();
    if (!frame || !frame->activeInHierarchy()) a.Fail("no shop is open");
    // Must come before the new panel is created; with two children of the same name Panel() could
    // find the old one.
    if (engine::GameObject* old = Panel()) Remove(old);
    const bool bag = what == "bag";
    // For a bag the type is only a filler, since Bind() then takes the inventory path and does not
    // read g_type.
    const ItemManager::SHOP_TYPE type = bag ? ItemManager::SHOP_TYPE::material : Shop(a, what);
    Show_Lists(false);
    engine::RectTransform* rect = engine::UiBuilder::CreateRect(frame, kPanel, {900.0f, 1400.0f});
    engine::UiBuilder::Place(rect, {0.5f, 1.0f}, {0.0f, -490.0f});
    engine::GameObject* panel = rect->gameObject();
    g_type = type;
    // Added before Bind() runs, because Bind() tests for this component.
    if (bag) panel->AddComponent<InventoryScroll>();
    const ButtonStoreItem::Look look = bag ? ButtonStoreItem::Look::Bag : ButtonStoreItem::Look::Shop;
    for (size_t i = 1; i < a.size(); ++i) {
      if (!ItemManager::instance()->Get_ItemInfo(a.text(i))) a.Fail("no item named '" + a.text(i) + "'");
      ButtonStoreItem* button = ButtonStoreItem::Layout(panel, a.text(i), look, {900.0f, kRowHeight});
      // The first item sits at 0, the second at -210 and the third at -420. With the limit of six
      // items the last is at -1050, so its row ends within the panel's height of 1400.
      engine::UiBuilder::Place(engine::UiBuilder::RectOf(button), {0.5f, 1.0f},
                               {0.0f, -static_cast<float>(i - 1) * (kRowHeight + kGap)});
    }
    // Binding waits until all buttons stand, and uses the same path as a refresh.
    Bind(panel);
  }, "shop-buttons currency|material|interior|bag NAME... | refresh | close");
}

}  // namespace game
