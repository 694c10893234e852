/*
 * Decides which items the bag lists under each tab and keeps tabs, new marks, info panel and list
 * in step. ChangeCategory rebuilds the sub-category tabs and passes their first entry to
 * ChangeSubCategory, which collects item codes into m_currentItemsCodes, repaints the tabs and
 * reloads the list. The list then reads those codes through GetCellCount and SetCell, so any
 * change to them needs a RefreshSlot. Showing the object starts over from "tea_mat"; hiding it
 * gives the main screen back and forgets which marks were seen.
 */
#include "game/mainscreen/InventoryScroll.h"

#include <algorithm>
#include <map>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/mainscreen/InventoryLayout.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/season/ReproductManager.h"
#include "game/store/ButtonCategory.h"
#include "game/store/ButtonStoreItem.h"
#include "game/store/ButtonSubCategory.h"
#include "game/store/Item_Store.h"
#include "game/store/PopupShopInfo.h"
#include "game/store/StoreManager.h"
#include "game/widgets/NewIcon.h"
#include "game/widgets/RecycleScrollRect.h"

namespace game {

namespace {

using engine::GameObject;

// A category's position here is also the index of its button in m_categoryButtonList.
const std::vector<std::string> kCategories{"tea_mat", "harvest", "doll", "Item2"};

template <class T>
bool Has(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
  if (!Has(list, value)) list.push_back(value);
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The result may be null, so each caller tests it.
UI_Main* Main() { return UIManager::instance()->UI_MAIN(); }

// Asks for activeInHierarchy, so a screen whose parent is hidden does not count as shown.
bool Shown(const engine::Ref<GameObject>& go) { return go && go->activeInHierarchy(); }

}  // namespace

// Null when the store has no bag object or the object lacks this component.
InventoryScroll* InventoryScroll::Find() {
  GameObject* inven = StoreManager::instance()->m_inven.get();
  return inven ? inven->GetComponent<InventoryScroll>() : nullptr;
}

void InventoryScroll::Awake() { Reset_CategoryList(); }

void InventoryScroll::Start() {
  Reset_CategoryList();
  if (m_scrollBar) m_scrollBar->setEnabled(true);
}

void InventoryScroll::Reset_CategoryList() { m_categoryList = kCategories; }

void InventoryScroll::OnEnable() {
  if (UI_Main* main = Main()) main->Set_MainUI(true, false);
  if (m_title) m_title->text = PopupManager::instance()->GetOutputContext("system_0307");
  Reset_CategoryList();
  // Tabs left from the last showing are destroyed, and the lists emptied, before ChangeCategory
  // fills them again.
  for (auto& tab : m_subCategoryButtonList) {
    if (tab) GameObject::Destroy(tab.get());
  }
  m_subCategoryButtonList.clear();
  m_subCategoryList.clear();
  m_category = "tea_mat";
  ChangeCategory("tea_mat");
  Set_PopupAnim(true);
  UIManager::instance()->Refresh_NewIcon_Shop();
  ItemManager::instance()->Display_PiyoPackageException();
  engine::Log::Info("InventoryScroll: shown");
}

void InventoryScroll::OnDisable() {
  // Going with its scene, the bag has nothing to give back.
  if (gameObject()->destroyPending()) return;
  if (UI_Main* main = Main()) main->Set_MainUI(true, true);
  StoreManager::instance()->Close_Bag();
  // These lists hold the tabs already looked at during this showing. Emptying them lets items that
  // are still new light their tabs the next time the bag opens.
  m_newCategory.clear();
  m_newSubCategory.clear();
  UIManager::instance()->TurnOff_NewIcon_Store(ItemManager::SHOP_TYPE::material);
  UIManager::instance()->Refresh_NewIcon_Shop();
  engine::Log::Info("InventoryScroll: hidden");
}

// The bag takes the back key only when nothing else is open: no popup, none of the four main
// screens, no shop and no ReproductManager screen. Each early return comes before Take_BackKey, so
// the press is left for whatever lies above.
void InventoryScroll::Update() {
  PopupManager* popups = PopupManager::instance();
  if (!popups->BackKeyUp()) return;
  if (!popups->IsTurnOff_All()) return;
  if (UI_Main* main = Main()) {
    for (const auto* screen : {&main->m_noteUI, &main->m_adventureUI, &main->m_yarnbowlUI, &main->m_optionUI}) {
      if (Shown(*screen)) return;
    }
  }
  if (!StoreManager::instance()->IsTurnOff_Shop()) return;
  if (!ReproductManager::instance()->IsClose_ReproductUI()) return;
  // The press is spent on the bag: the quit question must not open behind it.
  popups->Take_BackKey();
  gameObject()->SetActive(false);
}

// ---- tabs ----

void InventoryScroll::ChangeCategory(const std::string& _category) {
  // Here m_category is still the old one, so this call serves the category tabs; the new
  // sub-category tabs get their marks from the second call, inside ChangeSubCategory.
  TurnOn_New();
  Rebuild_SubCategoryTabs(_category);
  ChangeSubCategory(_category, m_subCategoryList.empty() ? std::string() : m_subCategoryList.front());
  // With an empty sub-category only the category's mark goes out; marks on the sub-category tabs
  // stay until those tabs are pressed.
  TurnOff_New(_category, "");
}

// Replaces the row of sub-category tabs. m_subCategoryList and m_subCategoryButtonList run in
// parallel, entry for entry, and the index lookups depend on that.
void InventoryScroll::Rebuild_SubCategoryTabs(const std::string& _category) {
  for (auto& tab : m_subCategoryButtonList) {
    if (tab) GameObject::Destroy(tab.get());
  }
  m_subCategoryButtonList.clear();
  StoreManager* store = StoreManager::instance();
  m_subCategoryList = _category == "Item2" ? store->Get_CurrencyShop_SubCategory("Item2") : store->Get_MateriorShop_SubCategory(_category);
  // The names are already stored by now, so without a template or root the bag still filters its
  // items and only the tabs are absent.
  if (!m_subCategoryBtn || !m_subCategoryRoot) return;
  engine::Ref<InventoryScroll> self(this);
  for (size_t i = 0; i < m_subCategoryList.size(); ++i) {
    GameObject* tab = GameObject::Instantiate(m_subCategoryBtn.get(), m_subCategoryRoot->transform());
    tab->setName("SubCategory_" + m_subCategoryList[i]);
    tab->SetActive(true);
    if (auto* button = tab->GetComponent<ButtonSubCategory>()) {
      button->SetSubCategory(_category, m_subCategoryList[i]);
      button->SetOwner([self](const std::string& category, const std::string& subCategory) {
        if (!self) return;
        // The order matters: ChangeSubCategory ends by lighting marks, so TurnOff_New must follow
        // it to put this tab's mark out and record it as seen.
        self->ChangeSubCategory(category, subCategory);
        self->TurnOff_New(category, subCategory);
      });
    }
    InventoryLayout::Place_Tab(tab, m_subCategoryList[i], static_cast<int>(i), static_cast<int>(m_subCategoryList.size()));
    m_subCategoryButtonList.emplace_back(tab);
  }
}

// Rebuilds the list for one tab. Candidate codes come from the shop tables and are then filtered
// by what the player holds or has bought; for "tea_mat", held items outside the shop table are
// added. Only then are the panel, marks and cells updated, since they read the finished list.
void InventoryScroll::ChangeSubCategory(const std::string& _category, const std::string& _subCategory) {
  m_subCategory = _subCategory;
  m_category = _category;
  m_currentItemsCodes.clear();
  StoreManager* store = StoreManager::instance();
  ItemManager* items = ItemManager::instance();
  auto owned = [&](const ItemManager::ItemInfo* info) { return info->m_iItemCount >= 1 && Can_Display(info->m_strVariableName); };
  // Goes by the purchase flag alone, so a bought item stays listed even at a count of 0, whereas
  // owned needs at least 1.
  auto bought = [&](const ItemManager::ItemInfo* info) { return info->m_isBuying && Can_Display(info->m_strVariableName); };

  if (_category == "Item2") {
    const std::vector<int> candidates = store->Get_CurrencyShopItemCode_SubInfo("Item");
    std::vector<int> codes;
    if (_subCategory == "all") {
      codes = candidates;
    } else {
      // A sub-category may hold codes outside the "Item" group; only those in both lists are kept,
      // in the sub-category's order.
      for (int code : store->Get_CurrencyShopItemCode_SubCategory(_subCategory))
        if (Has(candidates, code)) codes.push_back(code);
    }
    for (int code : codes) {
      const ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
      if (info && owned(info)) m_currentItemsCodes.push_back(code);
    }
  } else {
    const bool teaList = _category == "tea_mat" || _subCategory == "tea";
    const bool all = _subCategory == "all";
    const std::vector<int> codes = all ? store->Get_MateriorShopItemCodeData_Category(_category)
                                       : store->Get_MateriorShopItemCode_SubCategory(_subCategory);
    for (int code : codes) {
      const ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
      if (!info) continue;
      const std::string& name = info->m_strVariableName;
      bool enters = false;
      // The first matching branch decides. "HeartTea" enters a tea list whatever its count. Other
      // goods there go by purchase, except that under "all" the item_todaymenu, cups and items
      // with a negative maximum fall through to the count. A cup bought but at count 0 thus shows
      // under its own tea_mat tab and not under "all". Lists that are not tea lists go by count.
      if (teaList && name == "HeartTea") {
        enters = true;
      } else if (teaList && all && name != "item_todaymenu" && info->m_strSubCategory != "cup" && info->m_iItemMaxCount >= 0) {
        enters = bought(info);
      } else if (teaList && !all) {
        enters = name == "item_todaymenu" ? owned(info) : bought(info);
      } else {
        enters = owned(info);
      }
      if (enters) m_currentItemsCodes.push_back(code);
    }
    if (_category == "tea_mat") {
      // Held items without a material shop row join at the end; AddOnce keeps a code from being
      // listed twice.
      for (int code : Held_Unsold(_subCategory)) AddOnce(m_currentItemsCodes, code);
    }
  }

  Paint_Tabs();
  // An empty list closes the info panel, as there is no item to describe; otherwise the panel
  // opens on the first item.
  if (m_currentItemsCodes.empty()) {
    Set_PopupAnim(false);
  } else {
    Set_PopupAnim(true);
    if (m_currentItemsCodes.front() > 0 && m_popup) m_popup->DisplayInfo_Inven(m_currentItemsCodes.front());
  }
  TurnOn_New();
  RefreshSlot();
}

// Every tab goes back to its default look before the current two are picked out, so no earlier
// selection stays tinted.
void InventoryScroll::Paint_Tabs() {
  for (auto& tab : m_subCategoryButtonList) {
    if (auto* button = tab ? tab->GetComponent<ButtonSubCategory>() : nullptr) button->ChangeColor_Default();
    if (tab) InventoryLayout::Tint_Tab(tab.get(), false);
  }
  for (auto& tab : m_categoryButtonList) {
    if (auto* button = tab ? tab->GetComponent<ButtonCategory>() : nullptr) button->ChangeColor_Default();
    if (tab) InventoryLayout::Tint_Tab(tab.get(), false);
  }
  if (!m_category.empty()) {
    const int index = IndexOfCategory(m_category);
    // The index comes from the list of names and the buttons are a separate list that may be
    // shorter, so the upper bound is checked as well.
    if (index >= 0 && index < static_cast<int>(m_categoryButtonList.size())) {
      if (GameObject* tab = m_categoryButtonList[static_cast<size_t>(index)].get()) {
        if (auto* button = tab->GetComponent<ButtonCategory>()) button->ChangeColor_Select();
        InventoryLayout::Tint_Tab(tab, true);
      }
    }
  }
  const int sub = IndexOfSubCategory(m_subCategory);
  if (sub >= 0 && sub < static_cast<int>(m_subCategoryButtonList.size())) {
    if (GameObject* tab = m_subCategoryButtonList[static_cast<size_t>(sub)].get()) {
      if (auto* button = tab->GetComponent<ButtonSubCategory>()) button->ChangeColor_Select();
      InventoryLayout::Tint_Tab(tab, true);
    }
  }
}

// Returns to the first sub-category of the current category and keeps the existing tabs.
void InventoryScroll::Init_Datas() { ChangeSubCategory(m_category, m_subCategoryList.empty() ? std::string() : m_subCategoryList.front()); }

int InventoryScroll::IndexOfCategory(const std::string& category) const {
  auto it = std::find(m_categoryList.begin(), m_categoryList.end(), category);
  return it == m_categoryList.end() ? -1 : static_cast<int>(it - m_categoryList.begin());
}

int InventoryScroll::IndexOfSubCategory(const std::string& subCategory) const {
  auto it = std::find(m_subCategoryList.begin(), m_subCategoryList.end(), subCategory);
  return it == m_subCategoryList.end() ? -1 : static_cast<int>(it - m_subCategoryList.begin());
}

// ---- new marks ----

void InventoryScroll::Set_TabBadge(GameObject* tab, bool on) {
  if (!tab) return;
  // The true argument includes inactive children, so a badge that is switched off can be found and
  // lit again.
  if (auto* badge = tab->GetComponentInChildren<NewIcon>(true)) badge->IsActive(on);
}

// Lights tabs that hold new items and puts none out; that is left to TurnOff_New. Codes without a
// material shop row are passed over. A tab already in m_newCategory or m_newSubCategory stays
// dark, or each list change would bring back a mark the player has seen.
void InventoryScroll::TurnOn_New() {
  StoreManager* store = StoreManager::instance();
  ItemManager* items = ItemManager::instance();
  for (int code : UIManager::instance()->GetItemCodes()) {
    const MateriorShopData* row = store->Get_MateriorShopData(code);
    if (!row) continue;
    const int category = IndexOfCategory(row->categoryoutput);
    if (category >= 0 && !Has(m_newCategory, row->categoryoutput) && category < static_cast<int>(m_categoryButtonList.size()))
      Set_TabBadge(m_categoryButtonList[static_cast<size_t>(category)].get(), true);
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    // When the shop row names no sub-category, the item's own is used.
    const std::string& sub = row->subcategoryoutput.empty() && info ? info->m_strSubCategory : row->subcategoryoutput;
    const int tab = IndexOfSubCategory(sub);
    // A sub-category tab belongs to the current category only.
    if (tab >= 0 && row->categoryoutput == m_category && !Has(m_newSubCategory, sub) &&
        tab < static_cast<int>(m_subCategoryButtonList.size()))
      Set_TabBadge(m_subCategoryButtonList[static_cast<size_t>(tab)].get(), true);
  }
}

// Puts out the marks of the visited tabs and records them, so that TurnOn_New does not light them
// again during this showing. An empty sub-category leaves the sub-category tabs alone.
void InventoryScroll::TurnOff_New(const std::string& _category, const std::string& _subCategory) {
  const int category = IndexOfCategory(_category);
  if (category >= 0) {
    if (category < static_cast<int>(m_categoryButtonList.size())) Set_TabBadge(m_categoryButtonList[static_cast<size_t>(category)].get(), false);
    AddOnce(m_newCategory, _category);
  }
  const int sub = _subCategory.empty() ? -1 : IndexOfSubCategory(_subCategory);
  if (sub >= 0) {
    if (category >= 0 && category < static_cast<int>(m_categoryButtonList.size()))
      Set_TabBadge(m_categoryButtonList[static_cast<size_t>(category)].get(), false);
    if (sub < static_cast<int>(m_subCategoryButtonList.size())) Set_TabBadge(m_subCategoryButtonList[static_cast<size_t>(sub)].get(), false);
    AddOnce(m_newCategory, _category);
    AddOnce(m_newSubCategory, _subCategory);
  }
  UIManager::instance()->Refresh_NewIcon_Shop();
}

// Finds the item's tabs from its shop row, with the same fallback for an empty sub-category as
// TurnOn_New. A code without a row changes no tab and only refreshes the shop's icon.
void InventoryScroll::TurnOff_New(int _itemCode) {
  if (const MateriorShopData* row = StoreManager::instance()->Get_MateriorShopData(_itemCode)) {
    const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(_itemCode);
    const std::string sub = row->subcategoryoutput.empty() && info ? info->m_strSubCategory : row->subcategoryoutput;
    TurnOff_New(row->categoryoutput, sub);
  }
  UIManager::instance()->Refresh_NewIcon_Shop();
}

void InventoryScroll::Item_UnselectedMode() {
  // Inactive cells are included, so one that is shown again later does not come back selected.
  for (ButtonStoreItem* button : gameObject()->GetComponentsInChildren<ButtonStoreItem>(true)) button->Set_Selected(false);
}

// ---- the list ----

int InventoryScroll::Get_FirstSlotCode() const { return m_currentItemsCodes.empty() ? -1 : m_currentItemsCodes.front(); }

void InventoryScroll::RefreshSlot() {
  // A hidden bag skips the reload; OnEnable builds the list anew when it is shown.
  if (!gameObject()->activeInHierarchy()) return;
  if (m_scrollRect) {
    // The list is given this bag as its source before the reload, which needs the cell count and
    // contents.
    m_scrollRect->DoAwake(this);
    m_scrollRect->ClearCache();
    m_scrollRect->ReloadData();
  }
  if (m_addIcon) m_addIcon->SetActive(m_currentItemsCodes.empty());
}

int InventoryScroll::GetCellCount() { return static_cast<int>(m_currentItemsCodes.size()); }

void InventoryScroll::SetCell(engine::RectTransform* cell, int index) {
  // An index outside the present list is ignored, which covers a request made after the list has
  // shrunk.
  if (!cell || index < 0 || index >= GetCellCount()) return;
  const int code = m_currentItemsCodes[static_cast<size_t>(index)];
  GameObject* go = cell->gameObject();
  if (auto* badge = go->GetComponentInChildren<NewIcon>(true)) {
    // Cells are reused, so the mark of the item shown before is cleared first.
    badge->IsActive(false);
    badge->IsActive(Has(UIManager::instance()->GetItemCodes(), code));
  }
  if (auto* item = go->GetComponent<Item_Store>()) item->SetItemInfo_Inven(code);
}

// Opens or closes the info panel at once and resizes the list after kPanelDelay. The callback
// reads m_isOpen when it fires, not when it was queued: after a quick close and open, both waits
// apply the inset of the open panel.
void InventoryScroll::Set_PopupAnim(bool _isOpen) {
  m_isOpen = _isOpen;
  if (m_popupAnim) m_popupAnim->SetBool("isOpen", _isOpen);
  if (m_popupPanel) m_popupPanel->SetActive(_isOpen);
  engine::Ref<InventoryScroll> self(this);
  // Each wait applies the panel's state of its own moment.
  Invoke([self]() {
    if (!self || !self->m_scrollRect) return;
    InventoryLayout::Set_ListInset(self->m_scrollRect.get(), self->m_isOpen ? kPanelInset : 0.0f);
  }, kPanelDelay);
}

// ---- filters ----

void InventoryScroll::VisibleByFilter(FILTER _filter) {
  // Any other filter value leaves the list as it is.
  if (_filter == FILTER::EVERYTHING) Visible_Everything();
  else if (_filter == FILTER::SOMETHING_UNSALE) Visible_SomethingUnsale();
}

void InventoryScroll::Visible_Everything() { ChangeSubCategory(m_category, m_subCategory); }

// Keeps only items with neither a dollar nor a heart price: one at 0 dollars and 5 hearts goes,
// one at 0 and 0 stays. It starts from a fresh ChangeSubCategory, so using the filter again does
// not narrow an already filtered list.
void InventoryScroll::Visible_SomethingUnsale() {
  ChangeSubCategory(m_category, m_subCategory);
  ItemManager* items = ItemManager::instance();
  std::erase_if(m_currentItemsCodes, [items](int code) {
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    return !info || info->m_iPriceDollar != 0 || info->m_iPriceHeart != 0;
  });
  // ChangeSubCategory has already drawn the unfiltered cells, so the shortened list must be loaded
  // again.
  RefreshSlot();
}

// Collects held "tea_mat" items that have no material shop row, which a walk through the shop
// tables alone would miss. The first loop learns the tab of each kind, the second files the held
// items by it.
std::vector<int> InventoryScroll::Held_Unsold(const std::string& _subCategory) {
  StoreManager* store = StoreManager::instance();
  ItemManager* items = ItemManager::instance();
  // Each kind of material goes under the tab the shop files its sold kin under (a flower leaf under
  // the tea tab); a kind the shop sells none of keeps its own name.
  std::map<std::string, std::string> tabOfKind;
  for (int code : store->Get_MateriorShopItemCodeData_Category("tea_mat")) {
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    const MateriorShopData* row = store->Get_MateriorShopData(code);
    // emplace keeps the first entry, so when items of one kind are sold under different tabs, the
    // first in shop order decides.
    if (info && row) tabOfKind.emplace(info->m_strSubCategory, row->subcategoryoutput);
  }
  std::vector<int> codes;
  for (int code : items->Get_ItemCodes_By_Category("tea_mat")) {
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    // Kept by number without a cap: what is used up, not a tool held once.
    if (!info || info->m_iItemCount < 1 || info->m_iItemMaxCount >= 1 || store->Get_MateriorShopData(code)) continue;
    if (!Can_Display(info->m_strVariableName)) continue;
    auto tab = tabOfKind.find(info->m_strSubCategory);
    const std::string& shownUnder = tab == tabOfKind.end() ? info->m_strSubCategory : tab->second;
    if (_subCategory == "all" || shownUnder == _subCategory) codes.push_back(code);
  }
  return codes;
}

// ---- the display rule ----

bool InventoryScroll::Can_Display(const std::string& _name) {
  // Slot expansions, machines, sets and kits are never listed.
  for (const char* part : {"item_addtea", "pack_addtea", "pack_adddoll", "item_adddoll", "_set", "kit_"}) {
    // Matches the part anywhere in the name, so "item_addtea" also shuts out a name with a number
    // behind it.
    if (Contains(_name, part)) return false;
  }
  // These are compared whole, unlike the parts above, so a longer name that merely begins like one
  // of them still passes.
  for (const char* name : {"machine_refridgerator", "machine_ice", "item_addharvest1", "item_addharvest2", "item_dry",
                           "machine_roast", "item_adddoll1", "item_adddoll2"}) {
    if (_name == name) return false;
  }
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(_name);
  if (!info) return false;
  const MateriorShopData* row = StoreManager::instance()->Get_MateriorShopData(info->m_iItemCode);
  // An item without a shop row may be shown, which Held_Unsold relies on; only "dependence_animal"
  // rows go on to the release day.
  if (!row || row->pricetype != "dependence_animal") return true;
  // "20" followed by the note as a day yyyyMMdd; 0 when that is no whole number.
  const int release = TableReader::WholeNumber("20" + row->note).value_or(0);
  const int today = StoreManager::Parse_Date(TimeManager::instance()->Get_LocalTime_By_String());
  // Year, month and day stand in that order, so comparing the numbers follows the calendar, and
  // the release day itself counts. An unreadable note gives 0, which never counts as released and
  // leaves the decision to the lines below.
  if (release >= 1 && today >= release) return true;
  // Before its release this one stays hidden even when held; the other items of this price type
  // show once at least one is held.
  if (_name == "Cotton_SpecialTea") return false;
  return info->m_iItemCount >= 1;
}

}  // namespace game
