/*
 * Fills the store's scrolling list with item slots and drives its category tabs, popup selection
 * and NEW badges. InitStoreSlotList sets the shop type, loads its codes and builds the tabs;
 * choosing a tab ends in ChangeSubCategory, which empties the slots and hands codes to AddItem.
 * Slots are pooled: m_slotList holds the ones MakeSlot created, while the banner, long and basic
 * lists point at the same objects by section. Slots held back by a prerequisite wait in
 * m_hideSlotList until ResetDatas looks at them again. Tab buttons are found by the index of their
 * name, so name and button lists must keep the same order.
 */
#include "game/store/ShopScroll.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/UIManager.h"
#include "game/store/Banner.h"
#include "game/store/ButtonCategory.h"
#include "game/store/ButtonStoreItem.h"
#include "game/store/ButtonSubCategory.h"
#include "game/store/Item_Store.h"
#include "game/store/PackageController.h"
#include "game/store/PopupShopInfo.h"
#include "game/store/ShopDisplayRules.h"
#include "game/store/StoreManager.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {

using engine::GameObject;
using SHOP = ItemManager::SHOP_TYPE;
using Slots = std::vector<engine::Ref<GameObject>>;

// Init_SlotCount adds these two numbers up and Init_Slot splits its index by them, so both methods
// have to use the same values.
constexpr size_t kBannerSlots = 2;
constexpr size_t kLongSlots = 10;

bool Shown(const GameObject* slot) { return slot && slot->activeSelf(); }

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

int IndexOf(const std::vector<std::string>& list, const std::string& value) {
  auto it = std::find(list.begin(), list.end(), value);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Keeps a slot from being listed twice: the currency AddItem can hide one slot for its
// prerequisite and again for the display rules.
void AddOnce(Slots& list, GameObject* slot) {
  for (const auto& s : list)
    if (s.get() == slot) return;
  list.emplace_back(slot);
}

// A null info counts as not owned, so callers can pass a lookup's result without checking it
// first.
bool Owned(const ItemManager::ItemInfo* info) { return info && info->m_iItemCount >= 1; }
bool Owned(const std::string& name) { return Owned(ItemManager::instance()->Get_ItemInfo(name)); }

// The code a slot shows through its store button; 0 for a slot without one or unbound.
int ButtonCode(const GameObject* slot) {
  if (!slot || !slot->GetComponent<ButtonStoreItem>()) return 0;
  const Item_Store* view = slot->GetComponent<Item_Store>();
  return view ? view->ITEM_CODE() : 0;
}

// A filled slot goes by its item's name, so a log line or a test finds it without counting rows.
void Name_After(GameObject* slot, int itemCode) {
  if (const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode)) slot->setName(info->m_strVariableName);
}

void Badge(GameObject* tab, bool on) {
  if (!tab) return;
  if (auto* badge = tab->GetComponentInChildren<NewIcon>(true)) badge->IsActive(on);
}

void DestroyChildren(GameObject* root) {
  // Walks from the last child down, so the remaining indices stay valid even if a child leaves its
  // parent during the loop. The child is switched off before Destroy so that it is out of sight at
  // once.
  for (int i = root->transform()->childCount() - 1; i >= 0; --i) {
    GameObject* child = root->transform()->GetChild(i)->gameObject();
    child->SetActive(false);
    GameObject::Destroy(child);
  }
}

void DestroyAll(Slots& list) {
  for (auto& go : list) {
    if (!go) continue;
    go->SetActive(false);
    GameObject::Destroy(go.get());
  }
  list.clear();
}

// A copied tab takes no taps from its template: each one is bound to its own tab.
void Bind_Tap(GameObject* tab, std::function<void()> tap) {
  if (auto* button = tab->GetComponent<engine::Button>()) button->onClick.AddListener(std::move(tap));
}

// Gives the popup only while it is really on screen; null when it is closed, so changing tabs does
// not push an item into a hidden popup.
PopupShopInfo* StorePopup() {
  GameObject* popup = StoreManager::instance()->m_storePopup.get();
  if (!popup || !popup->activeInHierarchy()) return nullptr;
  return popup->GetComponent<PopupShopInfo>();
}

}  // namespace

void ShopScroll::OnDisable() {
  // A list laid out hidden has shown nothing yet.
  if (!m_isOpened) return;
  // Codes this list has displayed leave UIManager's list first; the icon refresh comes after that,
  // inside TurnOff_ShopNewIcon.
  Remove_GetItemCode();
  TurnOff_ShopNewIcon();
}

// ---- slots ----

GameObject* ShopScroll::MakeSlot(GameObject* templateSlot, GameObject* parent) {
  // A missing template or parent is logged and gives null, so callers have to test the result. A
  // new slot starts inactive and joins m_slotList here; callers that also keep a section pool add
  // it there themselves.
  if (!templateSlot || !parent) {
    engine::Log::Error("ShopScroll: " + gameObject()->name() + " lacks a slot template or its parent");
    return nullptr;
  }
  GameObject* slot = GameObject::Instantiate(templateSlot, parent->transform());
  slot->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  slot->SetActive(false);
  m_slotList.emplace_back(slot);
  return slot;
}

// Creates the slots ahead of their use. Nothing checks for an earlier run, so a second call adds a
// second full set to m_slotList.
void ShopScroll::Init_ShopScroll(SHOP type) {
  for (size_t i = 0, n = Init_SlotCount(type); i < n; ++i) Init_Slot(type, i);
}

size_t ShopScroll::Init_SlotCount(SHOP type) const {
  StoreManager* store = StoreManager::instance();
  // This count is a starting stock and not a limit: AddItem makes another slot when a position
  // lies past the end. The interior type gets 0 here.
  if (type == SHOP::currency) return store->Get_CurrencyShopItemCode_Category("Item").size();
  if (type == SHOP::material) return kBannerSlots + kLongSlots + store->Get_MateriorShopItemCodeData_Category("doll").size();
  return 0;
}

void ShopScroll::Init_Slot(SHOP type, size_t index) {
  if (type == SHOP::currency) {
    if (GameObject* slot = MakeSlot(m_storeSlot.get(), m_slotRoot.get())) slot->setName("Slot" + std::to_string(index));
    return;
  }
  if (type != SHOP::material) return;
  // The banner slots first, then the long ones, then a basic one per item of the category "doll".
  auto make = [this](GameObject* templateSlot, GameObject* parent, Slots& pool, const char* name) {
    GameObject* slot = MakeSlot(templateSlot, parent);
    if (!slot) return;
    // The size is read before the slot is added, so names count from 0 within each pool: Banner0,
    // Banner1, then Long0 and so on.
    slot->setName(name + std::to_string(pool.size()));
    pool.emplace_back(slot);
  };
  // With 5 items in "doll" the count is 2 + 10 + 5 = 17: indices 0 and 1 make banners, 2 to 11
  // long slots, 12 to 16 basic ones.
  if (index < kBannerSlots) make(m_banner.get(), m_bannerRoot.get(), m_bannerSlotList, "Banner");
  else if (index < kBannerSlots + kLongSlots) make(m_storeSlot_long.get(), m_longRoot.get(), m_longSlotList, "Long");
  else make(m_storeSlot.get(), m_basicRoot.get(), m_basicSlotList, "Item");
}

// Slots are emptied and switched off but not destroyed, because AddItem fills them again by
// position. The hidden list is dropped along with the contents; otherwise ResetDatas would bring
// back slots that belonged to the previous tab.
void ShopScroll::ClearStore() {
  for (auto& slot : m_slotList) {
    if (!slot) continue;
    slot->SetActive(false);
    slot->setName("Empty");
    if (Item* view = slot->GetComponent<Item>()) view->Reset_ItemInfo();
  }
  m_hideSlotList.clear();
}

void ShopScroll::Mark_New(GameObject* slot, int itemCode) {
  if (m_shopType != SHOP::interior) return;
  if (auto* badge = slot->GetComponentInChildren<NewIcon>(true)) {
    // A reused slot may still carry the badge of its last item, so it goes off before the new code
    // is looked up.
    badge->IsActive(false);
    if (Contains(UIManager::instance()->m_getItemCodes, itemCode)) badge->IsActive(true);
  }
  // Records the code as displayed whether or not it is new; Remove_GetItemCode later takes the
  // recorded codes out of UIManager's list.
  if (!Contains(m_thisShopGetItemCodes, itemCode)) m_thisShopGetItemCodes.push_back(itemCode);
}

// Material shop version: the layout type picks the section, template and pool, and position then
// indexes that pool. Position counts rows of the whole listing, so with a banner at 0 and a basic
// row at 1, the basic row takes slot 1 of the basic pool and slot 0 stays off. A position past the
// pool's end, or a negative one, appends a new slot.
void ShopScroll::AddItem(int itemCode, const std::string& layoutType, int position) {
  GameObject* section = m_basicRoot.get();
  GameObject* templateSlot = m_storeSlot.get();
  Slots* pool = &m_basicSlotList;
  const char* name = "Item";
  if (layoutType == "banner") {
    section = m_bannerRoot.get(), templateSlot = m_banner.get(), pool = &m_bannerSlotList, name = "Banner";
  } else if (layoutType == "long") {
    section = m_longRoot.get(), templateSlot = m_storeSlot_long.get(), pool = &m_longSlotList, name = "Long";
  }
  // Every type but "banner" and "long" lies in the basic section, so that is the one shown.
  if (section) section->SetActive(true);
  GameObject* slot = nullptr;
  if (position >= 0 && position < static_cast<int>(pool->size())) {
    slot = (*pool)[static_cast<size_t>(position)].get();
  } else if ((slot = MakeSlot(templateSlot, section))) {
    slot->setName(name + std::to_string(pool->size()));
    pool->emplace_back(slot);
  }
  if (!slot) return;
  // Switched on before the checks below, which can only switch it off again.
  slot->SetActive(true);
  Mark_New(slot, itemCode);
  Item_Store* view = slot->GetComponent<Item_Store>();
  Banner* banner = slot->GetComponent<Banner>();
  // Item_Store wins when a slot has both components; Banner is bound only on slots without an
  // Item_Store.
  if (view) view->SetItemInfo(itemCode, m_shopType);
  else if (banner) banner->Init(itemCode);
  Name_After(slot, itemCode);

  StoreManager* store = StoreManager::instance();
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  const MateriorShopData* row = store->Get_MateriorShopData(itemCode);
  // An item whose prerequisite is not owned stays hidden, unless the player already has the item
  // itself. The slot is bound by now, so ResetDatas can read its item and show it once the
  // prerequisite is owned.
  if (row && !row->prerequisite.empty() && !Owned(info) && !Owned(row->prerequisite)) {
    slot->SetActive(false);
    AddOnce(m_hideSlotList, slot);
  }
  if (m_shopType != SHOP::material) return;
  ItemManager::ItemInfo* bound = view ? view->ITEM_INFO() : banner ? banner->ITEM_INFO() : nullptr;
  if (!bound) return;
  // A refusal here only switches the slot off and does not put it on m_hideSlotList, the list from
  // which ResetDatas brings slots back.
  if (!May_List(*bound)) slot->SetActive(false);
}

// Currency shop version with a single pool: position indexes m_slotList directly, and the layout
// type plays no part.
void ShopScroll::AddItem(int itemCode, int position) {
  GameObject* slot = nullptr;
  if (position >= 0 && position < static_cast<int>(m_slotList.size())) {
    slot = m_slotList[static_cast<size_t>(position)].get();
  } else if ((slot = MakeSlot(m_storeSlot.get(), m_slotRoot.get()))) {
    // MakeSlot has already appended the slot, so size minus one is its own index: the fifth slot
    // becomes "Slot4".
    slot->setName("Slot" + std::to_string(m_slotList.size() - 1));
  }
  if (!slot) return;
  slot->SetActive(true);
  Mark_New(slot, itemCode);
  Item_Store* view = slot->GetComponent<Item_Store>();
  // A template without an Item_Store gets one here, so from this point the view is there to be
  // filled.
  if (!view) view = slot->AddComponent<Item_Store>();
  view->SetItemInfo(itemCode, m_shopType);
  Name_After(slot, itemCode);

  const CurrencyShopData* row = StoreManager::instance()->Get_CurrencyShopData(itemCode);
  if (!row) return;
  // The prerequisite decides on its own: owning the item itself does not show it.
  if (!row->prerequisite.empty() && !Owned(row->prerequisite)) {
    slot->SetActive(false);
    AddOnce(m_hideSlotList, slot);
  }
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!info) return;
  const bool package = PackageController::Is_Package(info->m_strVariableName);
  // A package has to pass both tests, PackageController's and the currency rules; other items need
  // only the second.
  const bool listed = (!package || PackageController::instance()->Can_Display_Package_forStore(info->m_strVariableName)) &&
                      Judge_CanDisplay_Currency(info->m_strVariableName);
  if (!listed) {
    slot->SetActive(false);
    AddOnce(m_hideSlotList, slot);
  }
}

// ---- tabs ----

void ShopScroll::Set_Category() {
  if (m_categoryRoot) {
    // The old tabs are destroyed and then forgotten. The emptied button list is what makes
    // InitStoreSlotList and Open_InteriorItemShop build a new menu straight after this call.
    DestroyChildren(m_categoryRoot.get());
    m_categoryList.clear();
    m_categoryButtonList.clear();
  }
  if (m_subCategoryRoot) DestroyChildren(m_subCategoryRoot.get());
  m_subCategoryList.clear();
  m_subCategoryButtonList.clear();
}

// Depends on m_shopType, which must be set beforehand. For a type not named here the codes loaded
// earlier stay in place.
void ShopScroll::Load_Codes() {
  StoreManager* store = StoreManager::instance();
  if (m_shopType == SHOP::currency) m_currentShopTypeItemsCodes = store->Get_CurrencyShopItemCodes();
  else if (m_shopType == SHOP::interior) m_currentShopTypeItemsCodes = store->Get_InteriorShopItemCodes_Type("interior");
  else if (m_shopType == SHOP::material) m_currentShopTypeItemsCodes = store->Get_MateriorShopItemCodes();
}

void ShopScroll::InitStoreSlotList(SHOP type) {
  // A table without codes for the type must not bring the steps that reload them back here.
  if (m_isInitiating) return;
  // AddCategoryMenu calls Ensure_Codes, which calls this method again when the codes are empty;
  // the flag ends that loop at the second entry.
  m_isInitiating = true;
  // From now on OnDisable treats the contents as seen and clears their NEW marks.
  m_isOpened = true;
  Set_Category();
  // Load_Codes and AddCategoryMenu both branch on m_shopType, so the type has to be in place
  // before either runs.
  m_shopType = type;
  Load_Codes();
  if (m_categoryButtonList.empty()) AddCategoryMenu();
  m_isInitiating = false;
}

void ShopScroll::Ensure_Codes() {
  // An empty code list triggers the whole setup, tabs and first listing included, and not just the
  // loading. During a setup that is already running the call returns without doing anything.
  if (m_currentShopTypeItemsCodes.empty()) InitStoreSlotList(m_shopType);
}

// Rebuilds the tabs for the current shop type and reloads the codes only if none are loaded.
void ShopScroll::Open_InteriorItemShop() {
  Set_Category();
  if (m_categoryButtonList.empty()) AddCategoryMenu();
}

void ShopScroll::AddCategoryMenu() {
  Ensure_Codes();
  StoreManager* store = StoreManager::instance();
  // Used when m_categoryName pins the list to one category: no category tabs are made, just its
  // subcategory tabs, and the first of them is opened. With no subcategories an empty name is
  // passed on.
  auto openFixed = [this] {
    AddSubCategoryMenu(m_categoryName);
    ChangeSubCategory(m_categoryName, m_subCategoryList.empty() ? std::string() : m_subCategoryList.front());
  };
  if (m_shopType == SHOP::currency) {
    if (!m_categoryName.empty()) return openFixed();
    m_categoryList = store->Get_CurrencyShop_Category();
  } else if (m_shopType == SHOP::interior) {
    m_categoryList = store->Get_InteriorShop_Category("interior");
    // The interior shop has one level of tabs, so the same names serve as categories and
    // subcategories. They are set before the pinned case returns, because the badge lookup
    // searches both lists.
    m_subCategoryList = m_categoryList;
    if (!m_categoryName.empty()) return openFixed();
  } else if (m_shopType == SHOP::material) {
    if (!m_categoryName.empty()) return openFixed();
    m_categoryList = store->Get_MateriorShop_Category();
  } else {
    return;
  }
  for (const std::string& category : m_categoryList) {
    // Without a root or template the names remain in m_categoryList but no buttons exist, which is
    // why later lookups compare their index with the size of the button list.
    if (!m_categoryRoot || !m_categoryBtn) break;
    GameObject* tab = GameObject::Instantiate(m_categoryBtn.get(), m_categoryRoot->transform());
    tab->setName("Category_" + category);
    tab->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* button = tab->GetComponent<ButtonCategory>()) {
      button->SetCategory(category);
      // The tap keeps a Ref and tests it when it fires, so a tab destroyed in the meantime is not
      // called.
      Bind_Tap(tab, [ref = engine::Ref<ButtonCategory>(button)] {
        if (ref) ref->ClickCategoryButton();
      });
    }
    tab->SetActive(true);
    m_categoryButtonList.emplace_back(tab);
  }
  if (m_categoryList.empty()) return;
  // Must run before ChangeSubCategory, because it fills m_subCategoryList, from which the first
  // name is taken on the next line.
  AddSubCategoryMenu(m_categoryList.front());
  ChangeSubCategory(m_categoryList.front(), m_subCategoryList.empty() ? std::string() : m_subCategoryList.front());
}

void ShopScroll::ClearSubCategoryButton() { DestroyAll(m_subCategoryButtonList); }

void ShopScroll::AddSubCategoryMenu(const std::string& category) {
  // The old buttons go before the names are replaced; otherwise an index in the new name list
  // could point at a button of the previous category.
  ClearSubCategoryButton();
  Ensure_Codes();
  StoreManager* store = StoreManager::instance();
  if (m_shopType == SHOP::currency) m_subCategoryList = store->Get_CurrencyShop_SubCategory(category);
  else if (m_shopType == SHOP::interior) m_subCategoryList = store->Get_InteriorShop_Category("interior");
  else if (m_shopType == SHOP::material) m_subCategoryList = store->Get_MateriorShop_SubCategory(category);
  else return;
  for (const std::string& sub : m_subCategoryList) {
    if (!m_subCategoryRoot || !m_subCategoryBtn) break;
    GameObject* tab = GameObject::Instantiate(m_subCategoryBtn.get(), m_subCategoryRoot->transform());
    tab->setName("Sub_" + sub);
    tab->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* button = tab->GetComponent<ButtonSubCategory>()) {
      button->SetSubCategory(category, sub);
      Bind_Tap(tab, [ref = engine::Ref<ButtonSubCategory>(button)] {
        if (ref) ref->ClickSubCategoryButton();
      });
    }
    tab->SetActive(true);
    m_subCategoryButtonList.emplace_back(tab);
  }
}

void ShopScroll::ChangeCategory(const std::string& category) {
  Ensure_Codes();
  for (auto& tab : m_categoryButtonList) {
    if (auto* button = tab ? tab->GetComponent<ButtonCategory>() : nullptr) button->ChangeColor_Default();
  }
  // Replaces the subcategory tabs and then opens the first one; in the currency and material shops
  // ChangeSubCategory also colours the chosen tabs through Select_Tabs.
  AddSubCategoryMenu(category);
  ChangeSubCategory(category, m_subCategoryList.empty() ? std::string() : m_subCategoryList.front());
  ScrollToTop();
}

// Puts the tabs back to their default colour first and then marks at most one per row. A name that
// is not in its list gives index -1 and marks nothing, which leaves that row unselected.
void ShopScroll::Select_Tabs(const std::string& category, const std::string& subCategory) {
  for (auto& tab : m_subCategoryButtonList) {
    if (auto* button = tab ? tab->GetComponent<ButtonSubCategory>() : nullptr) button->ChangeColor_Default();
  }
  for (auto& tab : m_categoryButtonList) {
    if (auto* button = tab ? tab->GetComponent<ButtonCategory>() : nullptr) button->ChangeColor_Default();
  }
  const int c = IndexOf(m_categoryList, category);
  if (!category.empty() && c >= 0 && c < static_cast<int>(m_categoryButtonList.size())) {
    if (auto* button = m_categoryButtonList[static_cast<size_t>(c)]->GetComponent<ButtonCategory>()) button->ChangeColor_Select();
  }
  const int s = IndexOf(m_subCategoryList, subCategory);
  if (s >= 0 && s < static_cast<int>(m_subCategoryButtonList.size())) {
    if (auto* button = m_subCategoryButtonList[static_cast<size_t>(s)]->GetComponent<ButtonSubCategory>())
      button->ChangeColor_Select();
  }
}

// The central refill behind the tabs. The slots are emptied first because AddItem reuses them by
// position, and a shorter listing would otherwise leave old items visible at its end. For interior
// only the tab badges are updated; no items are added here.
void ShopScroll::ChangeSubCategory(const std::string& category, const std::string& subCategory) {
  Ensure_Codes();
  ClearStore();
  m_currentItemsCodes.clear();
  StoreManager* store = StoreManager::instance();
  if (m_shopType == SHOP::interior) TurnOn_New_InteriorShop();
  if (m_shopType == SHOP::currency) {
    // "all" is a reserved subcategory name that lists the whole category.
    const std::vector<int> codes = subCategory == "all" ? store->Get_CurrencyShopItemCode_Category(category)
                                                        : store->Get_CurrencyShopItemCode_SubCategory(category, subCategory);
    for (size_t i = 0; i < codes.size(); ++i) {
      // Recorded even if AddItem then hides the slot: m_currentItemsCodes is what the tab
      // contains, not what is visible, and Visible and Get_Pos test against it.
      m_currentItemsCodes.push_back(codes[i]);
      AddItem(codes[i], static_cast<int>(i));
    }
  } else if (m_shopType == SHOP::material) {
    // The sections go off here and AddItem switches on the ones that receive a row, so an empty
    // section takes no part in the layout.
    for (GameObject* section : {m_bannerRoot.get(), m_basicRoot.get(), m_longRoot.get()})
      if (section) section->SetActive(false);
    std::vector<int> codes = subCategory == "all" ? store->Get_MateriorShopItemCode_Category(category)
                                                  : store->Get_MateriorShopItemCode_SubCategory(subCategory);
    // The mystery seed of the first grade is the garden's own gift, never sold in the list.
    if (ItemManager::ItemInfo* seed = ItemManager::instance()->Get_ItemInfo("Random1_Seed"))
      std::erase(codes, seed->m_iItemCode);
    for (size_t i = 0; i < codes.size(); ++i) {
      const MateriorShopData* row = store->Get_MateriorShopData(codes[i]);
      // A code without a row is skipped but still uses up its index, so later rows keep the
      // positions they have in the code list.
      if (!row) continue;
      m_currentItemsCodes.push_back(codes[i]);
      AddItem(codes[i], row->type, static_cast<int>(i));
    }
    RebuildLayout();
  }
  if (m_shopType == SHOP::currency || m_shopType == SHOP::material) Select_Tabs(category, subCategory);
  // An open popup moves on to the first visible item of the new tab. Slots without an Item_Store,
  // such as pure banners, are passed over, and if no slot qualifies the popup keeps its item.
  if (PopupShopInfo* popup = StorePopup(); popup && !m_slotList.empty()) {
    for (auto& slot : m_slotList) {
      if (!Shown(slot.get())) continue;
      if (Item_Store* view = slot->GetComponent<Item_Store>()) {
        popup->DisplayItemInfo(view->ITEM_CODE());
        break;
      }
    }
  }
  ScrollToTop();
}

void ShopScroll::ScrollToTop() {
  if (auto* rt = m_slotRoot ? dynamic_cast<engine::RectTransform*>(m_slotRoot->transform()) : nullptr)
    rt->setAnchoredPosition({rt->anchoredPosition().x, 0.0f});
  engine::ScrollRect* view = gameObject()->GetComponentInChildren<engine::ScrollRect>(true);
  // The scrollbar is set as well as the content position; 1 is its top end.
  if (view && view->verticalScrollbar()) view->verticalScrollbar()->setValue(1.0f);
}

void ShopScroll::RebuildLayout() {
  if (auto* rt = m_slotRoot ? dynamic_cast<engine::RectTransform*>(m_slotRoot->transform()) : nullptr)
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

void ShopScroll::ScrollSizeReset() {
  if (!m_slotRoot) return;
  // The sections are laid out before their parent, so the parent is then measured with their new
  // sizes. A section that is not found is skipped.
  for (const char* name : {"banner", "long", "item"}) {
    engine::Transform* child = m_slotRoot->transform()->Find(name);
    if (auto* rt = child ? dynamic_cast<engine::RectTransform*>(child) : nullptr) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
  }
  RebuildLayout();
}

void ShopScroll::Item_UnselectedMode() {
  for (auto& slot : m_slotList) {
    ButtonStoreItem* button = slot ? slot->GetComponent<ButtonStoreItem>() : nullptr;
    if (button && button->m_selectMark) button->m_selectMark->SetActive(false);
  }
}

engine::Vector3 ShopScroll::Get_Pos(int itemCode) const {
  // A code outside the current tab gives the zero vector, as does one whose slot is hidden, so a
  // caller cannot tell the two cases apart.
  if (!Contains(m_currentItemsCodes, itemCode)) return {};
  for (const auto& slot : m_slotList) {
    if (!Shown(slot.get()) || ButtonCode(slot.get()) != itemCode) continue;
    // A slot's rectangle, laid out by its list, stands where it is drawn.
    if (auto* rect = engine::RectTransform::Of(slot->transform())) {
      const engine::Vector2 centre = rect->worldRect().center();
      return {centre.x, centre.y, 0.0f};
    }
    return slot->transform()->position();
  }
  return {};
}

bool ShopScroll::IsSlotActive(int itemCode) const {
  for (const auto& slot : m_slotList) {
    if (Shown(slot.get()) && slot->GetComponent<ButtonStoreItem>() && ButtonCode(slot.get()) == itemCode) return true;
  }
  return false;
}

// Goes by m_slotList order, which is the order of creation. Gives -1 when no visible slot has a
// store button, and 0 when the first such slot has no item view.
int ShopScroll::Get_FirstSlotCode() const {
  for (const auto& slot : m_slotList) {
    if (Shown(slot.get()) && slot->GetComponent<ButtonStoreItem>()) return ButtonCode(slot.get());
  }
  return -1;
}

void ShopScroll::ChangeScrollValue_ItemName_currency(const std::string& itemName) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemName);
  if (!info || !m_slotRoot || m_slotList.empty()) return;
  // Hidden slots are left out, so the index found below is the row as seen on screen and not the
  // place in m_slotList.
  std::vector<int> shown;
  for (const auto& slot : m_slotList) {
    if (Shown(slot.get()) && slot->GetComponent<ButtonStoreItem>()) shown.push_back(ButtonCode(slot.get()));
  }
  auto it = std::find(shown.begin(), shown.end(), info->m_iItemCode);
  if (it == shown.end()) return;
  auto* first = dynamic_cast<engine::RectTransform*>(m_slotList.front()->transform());
  auto* root = dynamic_cast<engine::RectTransform*>(m_slotRoot->transform());
  if (!first || !root) return;
  // The list may have been filled this frame: its height must be known before it can travel.
  RebuildLayout();
  // The first slot's height stands for every row, so the offset fits a single column of equal
  // slots.
  const float height = first->size().y;
  // The slot at the top of the view, within the list's travel: past it the list would stand beyond its
  // end with the slot out of sight.
  auto* view = dynamic_cast<engine::RectTransform*>(root->parent());
  const float travel = view ? std::max(0.0f, root->size().y - view->size().y) : 0.0f;
  // With rows 200 high, the fifth visible slot asks for 4 * 200 = 800. In a list 1500 high under a
  // view of 1000 the travel is 500, so the list stops at 500. A list shorter than its view has
  // travel 0 and stays at the top.
  root->setAnchoredPosition({0.0f, std::clamp(static_cast<float>(it - shown.begin()) * height, 0.0f, travel)});
}

void ShopScroll::ChangeShopType(SHOP /*type*/) {
  // The list's own type: the value passed is not used.
  Load_Codes();
  ClearStore();
  StoreManager* store = StoreManager::instance();
  // Lists the codes of the whole shop type with no category filter, through the single-pool
  // AddItem.
  for (size_t i = 0; i < m_currentShopTypeItemsCodes.size(); ++i) AddItem(m_currentShopTypeItemsCodes[i], static_cast<int>(i));
  // Unlike StorePopup this does not ask whether the popup is open, and the item comes from the
  // first slot even if that slot is hidden.
  PopupShopInfo* popup = store->m_storePopup ? store->m_storePopup->GetComponent<PopupShopInfo>() : nullptr;
  if (popup && !m_slotList.empty()) {
    if (Item_Store* view = m_slotList.front()->GetComponent<Item_Store>()) popup->DisplayItemInfo(view->ITEM_CODE());
  }
}

// ---- display rules ----

bool ShopScroll::Judge_CanDisplay_Currency(const std::string& itemName) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemName);
  if (!info) return false;
  const CurrencyShopData* row = StoreManager::instance()->Get_CurrencyShopData(info->m_iItemCode);
  // The row may be null and is passed on as a pointer; the material version needs a row and
  // refuses an item that has none.
  return ShopDisplayRules::Currency(itemName, row, ShopDisplayRules::Live());
}

bool ShopScroll::Judge_CanDisplay_Mat(const std::string& itemName) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemName);
  const MateriorShopData* row = info ? StoreManager::instance()->Get_MateriorShopData(info->m_iItemCode) : nullptr;
  if (!row) {
    engine::Log::Warning("ShopScroll: " + itemName + " has no material shop row");
    return false;
  }
  return ShopDisplayRules::Material(itemName, *row, ShopDisplayRules::Live());
}

bool ShopScroll::IsCategoryItemExist(const std::string& category) const {
  // Looks through the codes loaded for the shop type, so it answers for the whole shop and not for
  // the open tab. IsSubCategoryItemExist works the same way.
  return !ItemManager::instance()->Get_ItemCodes_By_Category(m_currentShopTypeItemsCodes, category).empty();
}

bool ShopScroll::IsSubCategoryItemExist(const std::string& subCategory) const {
  return !ItemManager::instance()->Get_ItemCodes_By_SubCategory(m_currentShopTypeItemsCodes, subCategory).empty();
}

bool ShopScroll::May_List(const ItemManager::ItemInfo& info) const {
  const std::string& name = info.m_strVariableName;
  // For a package PackageController decides alone and the shop's own rule is not asked. Other
  // items follow the rule of their shop, and the interior type has none, so its items pass.
  if (PackageController::Is_Package(name)) return PackageController::instance()->Can_Display_Package_forStore(name);
  if (m_shopType == SHOP::currency) return Judge_CanDisplay_Currency(name);
  if (m_shopType == SHOP::material) return Judge_CanDisplay_Mat(name);
  return true;
}

void ShopScroll::VisibleByFilter(FILTER filter) {
  switch (filter) {
    case FILTER::EVERYTHING:
    case FILTER::SOMETHING_HAVE:
    case FILTER::SOMETHING_HAVENT:
    case FILTER::SOMETHING_UNSALE: Visible(filter); break;
  }
}

void ShopScroll::Visible(FILTER filter) {
  // Starts from an entirely hidden list, so a slot without an item, outside the current tab or
  // refused by May_List simply stays off.
  for (auto& slot : m_slotList)
    if (slot) slot->SetActive(false);
  for (auto& slot : m_slotList) {
    Item* view = slot ? slot->GetComponent<Item>() : nullptr;
    ItemManager::ItemInfo* info = view ? view->ITEM_INFO() : nullptr;
    if (!info || !Contains(m_currentItemsCodes, info->m_iItemCode)) continue;
    if (!May_List(*info)) continue;
    bool pass = true;
    if (filter == FILTER::SOMETHING_HAVE) pass = Owned(info);
    else if (filter == FILTER::SOMETHING_HAVENT) pass = !Owned(info);
    else if (filter == FILTER::SOMETHING_UNSALE) pass = info->m_iPriceDollar == 0 && info->m_iPriceHeart == 0;
    if (pass) slot->SetActive(true);
  }
  RebuildLayout();
}

// Brings the list up to date after ownership has changed, without refilling it. The first loop
// shows hidden slots whose condition is now met; the second checks the visible ones again,
// including those just brought back, so a returning slot can still be switched off.
void ShopScroll::ResetDatas() {
  StoreManager* store = StoreManager::instance();
  // A copy: slots shown again leave the list while it is walked.
  const Slots hidden = m_hideSlotList;
  for (const auto& slot : hidden) {
    Item_Store* view = slot ? slot->GetComponent<Item_Store>() : nullptr;
    ItemManager::ItemInfo* info = view ? view->ITEM_INFO() : nullptr;
    if (!info) continue;
    bool back = false;
    if (m_shopType == SHOP::currency) {
      const CurrencyShopData* row = store->Get_CurrencyShopData(info->m_iItemCode);
      // Only an owned prerequisite brings a currency slot back here; one hidden by the display
      // rules alone stays hidden until the tab is filled again.
      back = row && !row->prerequisite.empty() && Owned(row->prerequisite);
    } else if (m_shopType == SHOP::material) {
      const MateriorShopData* row = store->Get_MateriorShopData(info->m_iItemCode);
      if (!row) continue;
      // Two ways back: the prerequisite is now owned while the item is not, or an "event" priced
      // item has come into the player's hands.
      back = (!row->prerequisite.empty() && !Owned(info) && Owned(row->prerequisite)) || (row->pricetype == "event" && Owned(info));
    }
    if (!back) continue;
    slot->SetActive(true);
    std::erase_if(m_hideSlotList, [&](const engine::Ref<GameObject>& s) { return s.get() == slot.get(); });
  }
  for (auto& slot : m_slotList) {
    if (!Shown(slot.get())) continue;
    Item_Store* view = slot->GetComponent<Item_Store>();
    Banner* banner = slot->GetComponent<Banner>();
    if (ItemManager::ItemInfo* info = view ? view->ITEM_INFO() : nullptr) {
      if (m_shopType == SHOP::interior) {
        // Setting the same code again makes the view reread its item; the type is the one the view
        // already has.
        view->SetItemInfo(info->m_iItemCode, view->TYPE());
      } else if (m_shopType == SHOP::currency || m_shopType == SHOP::material) {
        if (!May_List(*info)) {
          slot->SetActive(false);
          continue;
        }
        const MateriorShopData* row = m_shopType == SHOP::material ? store->Get_MateriorShopData(info->m_iItemCode) : nullptr;
        // The same prerequisite test as in AddItem, except that packages are exempt. A slot that
        // fails joins the hidden list, so a later call can show it again.
        if (row && !PackageController::Is_Package(info->m_strVariableName) && !row->prerequisite.empty() && !Owned(info) &&
            !Owned(row->prerequisite)) {
          slot->SetActive(false);
          AddOnce(m_hideSlotList, slot.get());
          continue;
        }
        view->SetItemInfo(info->m_iItemCode, view->TYPE());
      }
    } else if (ItemManager::ItemInfo* item = banner ? banner->ITEM_INFO() : nullptr) {
      // A banner is only checked and possibly switched off; it is not bound again as the item
      // views are.
      if (!May_List(*item)) slot->SetActive(false);
    }
  }
  RebuildLayout();
}

// ---- NEW badges ----

void ShopScroll::TurnOn_New() {
  if (m_shopType == SHOP::interior) TurnOn_New_InteriorShop();
}

void ShopScroll::TurnOn_New_InteriorShop() {
  StoreManager* store = StoreManager::instance();
  // The shared list can hold codes that are not interior items; those have no interior row and are
  // skipped. This loop only switches badges on.
  for (int code : UIManager::instance()->m_getItemCodes) {
    const InteriorShopData* row = store->Get_InteriorShopData(code);
    if (!row) continue;
    const int c = IndexOf(m_categoryList, row->categoryoutput);
    if (c >= 0 && c < static_cast<int>(m_categoryButtonList.size())) Badge(m_categoryButtonList[static_cast<size_t>(c)].get(), true);
    // Both tab rows are searched for the same output category, since the interior shop uses one
    // set of names for the two.
    const int s = IndexOf(m_subCategoryList, row->categoryoutput);
    if (s >= 0 && s < static_cast<int>(m_subCategoryButtonList.size()))
      Badge(m_subCategoryButtonList[static_cast<size_t>(s)].get(), true);
  }
}

void ShopScroll::TurnOff_Category(const std::string& category) {
  // Outside the interior shop nothing happens, not even the icon refresh.
  if (m_shopType != SHOP::interior) return;
  const int c = IndexOf(m_categoryList, category);
  if (c >= 0 && c < static_cast<int>(m_categoryButtonList.size())) Badge(m_categoryButtonList[static_cast<size_t>(c)].get(), false);
  UIManager::instance()->Refresh_NewIcon_Shop();
}

void ShopScroll::TurnOff_SubCategory(const std::string& subCategory) {
  if (m_shopType != SHOP::interior) return;
  const int s = IndexOf(m_subCategoryList, subCategory);
  if (s >= 0 && s < static_cast<int>(m_subCategoryButtonList.size()))
    Badge(m_subCategoryButtonList[static_cast<size_t>(s)].get(), false);
  UIManager::instance()->Refresh_NewIcon_Shop();
}

void ShopScroll::TurnOff_New(int itemCode) {
  if (m_shopType == SHOP::interior) {
    if (const InteriorShopData* row = StoreManager::instance()->Get_InteriorShopData(itemCode)) {
      const int s = IndexOf(m_subCategoryList, row->categoryoutput);
      if (s >= 0 && s < static_cast<int>(m_subCategoryButtonList.size()))
        Badge(m_subCategoryButtonList[static_cast<size_t>(s)].get(), false);
    }
  }
  // Runs for every shop type and also when the code has no interior row, unlike the refresh in the
  // two methods above.
  UIManager::instance()->Refresh_NewIcon_Shop();
}

void ShopScroll::Remove_GetItemCode() {
  // A reference to UIManager's own list: erasing here changes what the badge checks in Mark_New
  // and TurnOn_New_InteriorShop will find.
  std::vector<int>& got = UIManager::instance()->m_getItemCodes;
  if (got.empty()) {
    m_thisShopGetItemCodes.clear();
    return;
  }
  for (int code : m_thisShopGetItemCodes) std::erase(got, code);
}

void ShopScroll::TurnOff_ShopNewIcon() {
  // The icon of this shop type goes off first, and the overall shop icon is refreshed after it.
  UIManager::instance()->TurnOff_NewIcon_Store(m_shopType);
  UIManager::instance()->Refresh_NewIcon_Shop();
}

}  // namespace game
