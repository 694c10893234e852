/*
 * Keeps a list of item codes with their units beside a list of built entries, and holds the two in
 * step. Add_Item and Remove_Item change the units first; Refresh then hands the new units to the
 * entries, destroys those whose item has none left and has the rest laid out again. The owned
 * count from ItemManager only caps the units here. When m_yarnbowl is set, it is told after each
 * unit added or removed.
 */
#include "game/events/UI_Yarnbowl_Scroll.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/events/Item_UI_Yarnbowl.h"
#include "game/events/UI_Yarnbowl.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {
constexpr float kEntryWidth = 200.0f;
}

int UI_Yarnbowl_Scroll::Units(int itemCode) const {
  for (const auto& [code, units] : m_inputItemData)
    if (code == itemCode) return units;
  return 0;
}

void UI_Yarnbowl_Scroll::Show(bool on) {
  gameObject()->SetActive(on);
  if (m_button) m_button->SetActive(on);
}

bool UI_Yarnbowl_Scroll::Add_Item(int itemCode, int fillValue) {
  if (!gameObject()->activeSelf()) Show(true);
  if (m_isClose) Enable_Scroll();
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  const int owned = info ? info->m_iItemCount : 0;
  for (auto& [code, units] : m_inputItemData) {
    if (code != itemCode) continue;
    // At the owned count the loop ends without a change, and as Units is then above 0 the
    // new-entry block is passed over and the toast follows. With 3 owned, the third call raises 2
    // to 3 and the fourth returns false.
    if (units >= owned) break;
    ++units;
    Refresh();
    if (m_yarnbowl) m_yarnbowl->Refresh_Items();
    return true;
  }
  if (Units(itemCode) == 0 && owned > 0) {
    m_inputItemData.emplace_back(itemCode, 1);
    Item_UI_Yarnbowl* entry = Item_UI_Yarnbowl::Build(m_root ? m_root.get() : gameObject(), "Input_" + std::to_string(itemCode));
    entry->m_yarnbowl = m_yarnbowl;
    entry->Init_Item(m_scroll.get(), itemCode, fillValue, 1, true);
    entry->m_scroll = this;
    m_yarnbowlItemList.emplace_back(entry);
    Relayout();
    Refresh();
    if (m_yarnbowl) m_yarnbowl->Refresh_Items();
    return true;
  }
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_ToastPopup(TextFormat::Format(popups->GetOutputContext("system_0164"), {info ? info->m_strKorName : std::string()}));
  return false;
}

void UI_Yarnbowl_Scroll::Remove_Item(int itemCode) {
  for (auto it = m_inputItemData.begin(); it != m_inputItemData.end(); ++it) {
    if (it->first != itemCode) continue;
    it->second = std::max(0, it->second - 1);
    // The erase makes the iterator invalid, so the loop has to end right after it.
    if (it->second == 0) m_inputItemData.erase(it);
    break;
  }
  if (m_inputItemData.empty()) {
    Show(false);
    if (m_yarnbowl) m_yarnbowl->End_Effect();
  }
  if (m_yarnbowl) m_yarnbowl->Refresh_Items();
  Refresh();
}

void UI_Yarnbowl_Scroll::Refresh() {
  // Collects the entries that stay, in their old order; an entry whose reference has gone empty is
  // dropped as well.
  std::vector<engine::Ref<Item_UI_Yarnbowl>> kept;
  for (const engine::Ref<Item_UI_Yarnbowl>& entry : m_yarnbowlItemList) {
    if (!entry) continue;
    const int units = Units(entry->ITEM_CODE());
    if (units > 0) {
      entry->Refresh(units);
      kept.push_back(entry);
    } else {
      engine::GameObject::Destroy(entry->gameObject());
    }
  }
  // A change of units alone drops no entry, so the positions are left as they are.
  if (kept.size() != m_yarnbowlItemList.size()) {
    m_yarnbowlItemList = std::move(kept);
    Relayout();
  }
}

void UI_Yarnbowl_Scroll::Relayout() {
  // x is the place of the next entry: 110, then 320, then 530. With two entries it ends at 530,
  // which also becomes the width of m_root.
  float x = kEntryWidth * 0.5f + 10.0f;
  for (const engine::Ref<Item_UI_Yarnbowl>& entry : m_yarnbowlItemList) {
    if (!entry) continue;
    engine::UiBuilder::Place(engine::UiBuilder::RectOf(entry.get()), {0.0f, 0.5f}, {x, 0.0f});
    x += kEntryWidth + 10.0f;
  }
  if (m_root) {
    engine::RectTransform* rt = engine::UiBuilder::RectOf(m_root.get());
    rt->setSizeDelta({std::max(x, 10.0f), rt->sizeDelta().y});
  }
}

// Empties the units and the entries together; it neither hides the input nor calls m_yarnbowl.
void UI_Yarnbowl_Scroll::Celar_InputItemData() {
  m_inputItemData.clear();
  for (const engine::Ref<Item_UI_Yarnbowl>& entry : m_yarnbowlItemList)
    if (entry) engine::GameObject::Destroy(entry->gameObject());
  m_yarnbowlItemList.clear();
}

void UI_Yarnbowl_Scroll::Enable_Scroll() { m_isClose = false; }
void UI_Yarnbowl_Scroll::Disable_Scroll() { m_isClose = true; }

void UI_Yarnbowl_Scroll::TurnOn_Button() {
  if (m_button) m_button->SetActive(true);
}

void UI_Yarnbowl_Scroll::OnDisable() {
  m_isClose = true;
  if (m_button) m_button->SetActive(false);
}

}  // namespace game
