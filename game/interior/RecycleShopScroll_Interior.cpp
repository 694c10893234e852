#include "game/interior/RecycleShopScroll_Interior.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/interior/InteriorShopRules.h"
#include "game/store/ButtonStoreItem.h"
#include "game/store/Item_Store.h"
#include "game/store/StoreManager.h"
#include "game/widgets/RecycleScrollRect.h"
#include "game/widgets/ScrollbarLayout.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;
using SHOP = ItemManager::SHOP_TYPE;

RecycleShopScroll_Interior* RecycleShopScroll_Interior::Layout(GameObject* parent, engine::Vector2 size) {
  GameObject* go = UiBuilder::CreateRect(parent, "ItemShop", size)->gameObject();
  auto* list = go->AddComponent<RecycleShopScroll_Interior>();
  list->m_shopType = SHOP::interior;
  GameObject* holder = GameObject::Create("CellHolder", go, true);
  const float cell = (size.x - 60.0f) / 4.0f;
  GameObject* templateCell = ButtonStoreItem::Layout(holder, "Cell", ButtonStoreItem::Look::Interior, {cell, cell})->gameObject();
  RecycleScrollRect* scroll = RecycleScrollRect::Layout(go, "List", size, templateCell);
  GameObject::Destroy(holder);
  UiBuilder::Place(UiBuilder::RectOf(scroll), {0.5f, 0.5f}, {0.0f, 0.0f});
  scroll->IsGrid = true;
  scroll->Segment = 4;
  scroll->Padding = {10.0f, 10.0f};
  scroll->Spacing = {12.0f, 12.0f};
  scroll->setVerticalScrollbar(ScrollbarLayout::BuildVertical(scroll->gameObject(), 12.0f));
  list->m_scrollRect = scroll;
  return list;
}

void RecycleShopScroll_Interior::RemapReferences(const engine::CloneMap& map) { m_scrollRect = map.Map(m_scrollRect.get()); }

void RecycleShopScroll_Interior::Init_ShopScroll(ItemManager::SHOP_TYPE) {
  Reset_ItemList();
  RefreshSlot();
}

void RecycleShopScroll_Interior::Init_InteriorItemShopScroll() { Init_ShopScroll(m_shopType); }

void RecycleShopScroll_Interior::Open_InteriorItemShop() {
  Reset_ItemList();
  // Without tab buttons the list opens on its first tab, "all".
  ChangeSubCategory(m_categoryName, "all");
}

void RecycleShopScroll_Interior::Reset_ItemList() {
  m_currentShopTypeItemsCodes.clear();
  m_itemCodeList = StoreManager::instance()->Get_InteriorShopItemCodes_Type("interior");
  for (int code : m_itemCodeList)
    if (CanDisplay_Interior(code)) m_currentShopTypeItemsCodes.push_back(code);
}

bool RecycleShopScroll_Interior::CanDisplay_Interior(int itemCode) {
  return InteriorShopRules::ItemList(InteriorShopRules::Gather(itemCode), InteriorShopRules::Today());
}

void RecycleShopScroll_Interior::ChangeSubCategory(const std::string&, const std::string& subCategory) {
  StoreManager* store = StoreManager::instance();
  // The tab shows what the store lists for it; the display rule is the opening's.
  m_itemCodeList = subCategory == "all" || subCategory.empty() ? store->Get_InteriorShopItemCodes_Type("interior")
                                                               : store->Get_InteriorShopItemCodesData_Category(subCategory);
  m_currentShopTypeItemsCodes = m_itemCodeList;
  RefreshSlot();
}

void RecycleShopScroll_Interior::VisibleByFilter(FILTER filter) {
  m_currentShopTypeItemsCodes = InteriorShopRules::Filtered(m_itemCodeList, static_cast<InteriorShopRules::Filter>(filter), &InteriorShopRules::Gather);
  RefreshSlot();
}

void RecycleShopScroll_Interior::Visible_AboutCode(const std::string& code) {
  m_currentShopTypeItemsCodes = InteriorShopRules::Season(m_itemCodeList, code, InteriorShopRules::Today(), &InteriorShopRules::Gather);
  RefreshSlot();
}

void RecycleShopScroll_Interior::RefreshSlot() {
  if (!gameObject()->activeInHierarchy() || !m_scrollRect) return;
  m_scrollRect->DoAwake(this);
  m_scrollRect->ClearCache();
  m_scrollRect->ReloadData();
}

void RecycleShopScroll_Interior::Item_UnselectedMode() {
  if (!m_scrollRect) return;
  for (ButtonStoreItem* button : m_scrollRect->gameObject()->GetComponentsInChildren<ButtonStoreItem>(false))
    if (button->m_selectMark) button->m_selectMark->SetActive(false);
}

void RecycleShopScroll_Interior::ResetDatas() {
  if (!m_scrollRect) return;
  for (Item_Store* view : m_scrollRect->gameObject()->GetComponentsInChildren<Item_Store>(false)) {
    if (!view->GetComponent<ButtonStoreItem>() || !view->ITEM_INFO()) continue;
    view->SetItemInfo(view->ITEM_CODE(), SHOP::interior);
  }
}

int RecycleShopScroll_Interior::GetCellCount() { return static_cast<int>(m_currentShopTypeItemsCodes.size()); }

void RecycleShopScroll_Interior::SetCell(engine::RectTransform* cell, int index) {
  if (!cell || index < 0 || index >= GetCellCount()) return;
  if (auto* view = cell->gameObject()->GetComponent<Item_Store>())
    view->SetItemInfo(m_currentShopTypeItemsCodes[static_cast<size_t>(index)], SHOP::interior);
}

}  // namespace game
