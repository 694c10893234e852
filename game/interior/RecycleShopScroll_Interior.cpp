/*
 * Lists interior items in a recycled grid with sub-category tabs above it. Two code lists carry
 * the state: m_itemCodeList is the source for the chosen tab, and m_currentShopTypeItemsCodes is
 * what the cells show. The init, tab, filter and season steps write the second from the first and
 * then call RefreshSlot, which makes the scroll view ask for its cells again through GetCellCount
 * and SetCell. Opening applies the display rule, while a tab change copies the store's list as it
 * is.
 */
#include "game/interior/RecycleShopScroll_Interior.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/interior/InteriorShopRules.h"
#include "game/store/ButtonCategory.h"
#include "game/store/ButtonSubCategory.h"
#include "game/widgets/NewIcon.h"
#include "game/store/ButtonStoreItem.h"
#include "game/store/Item_Store.h"
#include "game/store/StoreManager.h"
#include "game/widgets/RecycleScrollRect.h"
#include "game/widgets/ScrollbarLayout.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;
using SHOP = ItemManager::SHOP_TYPE;

namespace {

constexpr float kTabHeight = 60.0f;

// A sub-category tab: its label white while chosen, grey otherwise, on the shop's green.
GameObject* SubCategoryTab(GameObject* holder) {
  engine::Button* button = UiBuilder::CreateButton(holder, "SubCategoryTab", "", {150.0f, kTabHeight});
  GameObject* go = button->gameObject();
  if (auto* image = go->GetComponent<engine::Image>()) image->color = Constant::g_colMain;
  auto* tab = go->AddComponent<ButtonSubCategory>();
  engine::Transform* text = go->transform()->Find("Text");
  tab->m_categoryNameText = text ? text->gameObject()->GetComponent<engine::Text>() : nullptr;
  if (tab->m_categoryNameText) tab->m_categoryNameText->fontSize = 26;
  NewIcon::AddDot(go, 22.0f, {-4.0f, -4.0f});
  return go;
}

}  // namespace

RecycleShopScroll_Interior* RecycleShopScroll_Interior::Layout(GameObject* parent, engine::Vector2 size) {
  GameObject* go = UiBuilder::CreateRect(parent, "ItemShop", size)->gameObject();
  auto* list = go->AddComponent<RecycleShopScroll_Interior>();
  list->m_shopType = SHOP::interior;
  list->m_categoryName = "interior";
  // The tabs stand in a row above the list.
  engine::RectTransform* tabs = UiBuilder::CreateRect(go, "SubCategories", {size.x, kTabHeight});
  // Shifted up by the tab height plus a gap of 10, which makes 70 with the present height.
  UiBuilder::Place(tabs, {0.5f, 1.0f}, {0.0f, 10.0f + kTabHeight});
  auto* row = tabs->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 6.0f;
  row->childControlWidth = true;
  row->childControlHeight = true;
  row->childForceExpandWidth = true;
  row->childForceExpandHeight = true;
  list->m_subCategoryRoot = tabs->gameObject();
  GameObject* holder = GameObject::Create("CellHolder", go, true);
  GameObject* tab = SubCategoryTab(holder);
  // Moved out of the holder before the holder is destroyed below, and switched off since it is
  // only the pattern for the tabs.
  tab->transform()->SetParent(go->transform(), false);
  tab->SetActive(false);
  list->m_subCategoryBtn = tab;
  // Taller than wide: the tile look, its picture on top, its name and price under it.
  const float cell = (size.x - 60.0f) / 4.0f;
  // With size.x at 660 a cell is (660 - 60) / 4 = 150 wide and 187.5 high. The 60 held back covers
  // three gaps of 12 and a padding of 10 on both sides, 56 in all, with 4 to spare.
  ButtonStoreItem* templateButton = ButtonStoreItem::Layout(holder, "Cell", ButtonStoreItem::Look::Interior, {cell, cell * 1.25f});
  // No tint band on interior items; the name in one line under the picture.
  if (templateButton->m_ribbon) templateButton->m_ribbon->SetActive(false);
  if (engine::Text* title = templateButton->m_ItemTitle.get()) {
    title->fontSize = 20;
    title->color = Constant::g_colMain;
  }
  GameObject* templateCell = templateButton->gameObject();
  RecycleScrollRect* scroll = RecycleScrollRect::Layout(go, "List", size, templateCell);
  // Destroyed only after the scroll view was built, because the cell template handed to it sits
  // under this holder.
  GameObject::Destroy(holder);
  UiBuilder::Place(UiBuilder::RectOf(scroll), {0.5f, 0.5f}, {0.0f, 0.0f});
  scroll->IsGrid = true;
  // Has to match the 4 in the cell width above, or the rows no longer fit the list.
  scroll->Segment = 4;
  scroll->Padding = {10.0f, 10.0f};
  scroll->Spacing = {12.0f, 12.0f};
  scroll->setVerticalScrollbar(ScrollbarLayout::BuildVertical(scroll->gameObject(), 12.0f));
  list->m_scrollRect = scroll;
  return list;
}

void RecycleShopScroll_Interior::RemapReferences(const engine::CloneMap& map) {
  m_scrollRect = map.Map(m_scrollRect.get());
  m_subCategoryRoot = map.Map(m_subCategoryRoot.get());
  m_subCategoryBtn = map.Map(m_subCategoryBtn.get());
}

// The type passed in is ignored: this list holds interior items whatever the caller asks for.
void RecycleShopScroll_Interior::Init_ShopScroll(ItemManager::SHOP_TYPE) {
  Reset_ItemList();
  RefreshSlot();
}

void RecycleShopScroll_Interior::Init_InteriorItemShopScroll() { Init_ShopScroll(m_shopType); }

void RecycleShopScroll_Interior::Open_InteriorItemShop() {
  Reset_ItemList();
  // The tabs are built again and the first, "all", is chosen.
  ShopScroll::Open_InteriorItemShop();
}

void RecycleShopScroll_Interior::Reset_ItemList() {
  m_currentShopTypeItemsCodes.clear();
  // The source also keeps codes that fail the display rule, so the filter and season steps pick
  // from the full list and apply their own rules.
  m_itemCodeList = StoreManager::instance()->Get_InteriorShopItemCodes_Type("interior");
  for (int code : m_itemCodeList)
    if (CanDisplay_Interior(code)) m_currentShopTypeItemsCodes.push_back(code);
}

bool RecycleShopScroll_Interior::CanDisplay_Interior(int itemCode) {
  return InteriorShopRules::ItemList(InteriorShopRules::Gather(itemCode), InteriorShopRules::Today());
}

void RecycleShopScroll_Interior::ChangeSubCategory(const std::string& category, const std::string& subCategory) {
  // The base's own slots are none here; it lights the NEW badges of the tabs.
  TurnOn_New_InteriorShop();
  // 1 is the top of the list, so a new tab does not open half way down.
  if (m_scrollRect) m_scrollRect->setVerticalNormalizedPosition(1.0f);
  StoreManager* store = StoreManager::instance();
  // The tab shows what the store lists for it; the display rule is the opening's.
  m_itemCodeList = subCategory == "all" || subCategory.empty() ? store->Get_InteriorShopItemCodes_Type("interior")
                                                               : store->Get_InteriorShopItemCodesData_Category(subCategory);
  m_currentShopTypeItemsCodes = m_itemCodeList;
  // All tabs go back to the default colour first, so that just the chosen one stands out after the
  // step below.
  for (auto& tab : m_subCategoryButtonList)
    if (auto* button = tab ? tab->GetComponent<ButtonSubCategory>() : nullptr) button->ChangeColor_Default_Interior();
  // Gives -1 for an unknown name; the range tests below then skip the highlight.
  auto at = [](const std::vector<std::string>& names, const std::string& name) {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
  };
  const int c = at(m_categoryList, category);
  // Layout sets m_categoryName to "interior", so a list built there lights no category button
  // unless that name is emptied.
  if (m_categoryName.empty() && c >= 0 && c < static_cast<int>(m_categoryButtonList.size()))
    if (auto* button = m_categoryButtonList[static_cast<size_t>(c)]->GetComponent<ButtonCategory>()) button->ChangeColor_Select();
  // The position in the name list is used as the position in the button list, so both must keep
  // the same order: the third name lights the third button.
  const int s = at(m_subCategoryList, subCategory);
  if (s >= 0 && s < static_cast<int>(m_subCategoryButtonList.size()))
    if (auto* button = m_subCategoryButtonList[static_cast<size_t>(s)]->GetComponent<ButtonSubCategory>()) button->ChangeColor_Select_Interior();
  RefreshSlot();
}

// Starts from m_itemCodeList each time, so filters replace one another instead of adding up, and
// they work within the chosen tab. The cast goes by number, so FILTER and
// InteriorShopRules::Filter must keep matching values.
void RecycleShopScroll_Interior::VisibleByFilter(FILTER filter) {
  m_currentShopTypeItemsCodes = InteriorShopRules::Filtered(m_itemCodeList, static_cast<InteriorShopRules::Filter>(filter), &InteriorShopRules::Gather);
  RefreshSlot();
}

// Like a filter, this picks from the tab's source list, so it replaces the result of an earlier
// filter.
void RecycleShopScroll_Interior::Visible_AboutCode(const std::string& code) {
  m_currentShopTypeItemsCodes = InteriorShopRules::Season(m_itemCodeList, code, InteriorShopRules::Today(), &InteriorShopRules::Gather);
  RefreshSlot();
}

void RecycleShopScroll_Interior::RefreshSlot() {
  // While the list is hidden the code lists still change but the cells do not; another RefreshSlot
  // is needed once it is active.
  if (!gameObject()->activeInHierarchy() || !m_scrollRect) return;
  // This object is handed over as the data provider before the reload, which needs it to count and
  // fill the cells.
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
    // Each cell is bound to the code it already has, so order and scroll position stay; cells
    // without item info were skipped above.
    view->SetItemInfo(view->ITEM_CODE(), SHOP::interior);
  }
}

int RecycleShopScroll_Interior::GetCellCount() { return static_cast<int>(m_currentShopTypeItemsCodes.size()); }

void RecycleShopScroll_Interior::SetCell(engine::RectTransform* cell, int index) {
  // With 10 codes the valid indexes are 0 to 9; any other leaves the cell as it was.
  if (!cell || index < 0 || index >= GetCellCount()) return;
  if (auto* view = cell->gameObject()->GetComponent<Item_Store>())
    view->SetItemInfo(m_currentShopTypeItemsCodes[static_cast<size_t>(index)], SHOP::interior);
}

}  // namespace game
