/*
 * Hands out the screens of "Main" and tracks which shop kinds and book tabs show a "new" mark.
 * Work on the screens themselves goes to IScreenSet, which is given this object and fills its
 * slots; the getters that look up do so only while their slot is empty. For the marks, flags
 * decide what is lit and separate code lists remember the items behind them. Flags and lists are
 * changed by different calls, so removing a code does not put out a mark by itself.
 */
#include "game/core/UIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/IScreenSet.h"
#include "game/core/IShopCatalogue.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {

// A negative enum value would become a huge size_t, so the single upper-bound checks below reject
// it too.
constexpr size_t Index(ItemManager::SHOP_TYPE type) { return static_cast<size_t>(type); }
constexpr size_t Index(BookType tab) { return static_cast<size_t>(tab); }

}  // namespace

void UIManager::Awake() { IScreenSet::Get().Gather(*this); }

UI_Main* UIManager::UI_MAIN() {
  // The slot is read again after Find, so callers get null when the lookup leaves it empty.
  if (!m_mainUI) IScreenSet::Get().Find(*this, IScreenSet::Screen::Main);
  return m_mainUI;
}

UI_Hall* UIManager::UI_HALL() {
  if (!m_hallUI) IScreenSet::Get().Find(*this, IScreenSet::Screen::Hall);
  return m_hallUI;
}

UI_Option* UIManager::UI_OPTION() {
  if (!m_UI_Option) IScreenSet::Get().Find(*this, IScreenSet::Screen::Option);
  return m_UI_Option;
}

void UIManager::Open_OptionHowTo(const std::string& name) { IScreenSet::Get().OpenOptionHowTo(*this, name); }

UI_Kitchen* UIManager::UI_KITCHEN() const { return m_kitchinUI; }

UI_Harvest* UIManager::UI_HARVEST() const { return m_harvestUI; }

// The registry itself is never const; these two slots are caches filled on first use.
UI_Roasting* UIManager::UI_ROASTING() const {
  if (!m_UIRasting) IScreenSet::Get().Find(const_cast<UIManager&>(*this), IScreenSet::Screen::Roasting);
  return m_UIRasting;
}

UI_Spinning* UIManager::UI_SPINNING() const {
  if (!m_UISpinning) IScreenSet::Get().Find(const_cast<UIManager&>(*this), IScreenSet::Screen::Spinning);
  return m_UISpinning;
}

UI_Doll* UIManager::UI_DOLL() const { return m_UIDoll; }

game::UI_Title* UIManager::UI_Title() const { return m_UITitle; }

Tutorial* UIManager::UI_TUTO() const { return m_UI_Tuto; }

bool UIManager::IsTutorialActive() const { return IScreenSet::Get().TutorialShown(*this); }

void UIManager::Refresh() {
  // Must come before the log line, which prints the texts this call leaves behind.
  IScreenSet::Get().RefreshMoney(*this);
  ++m_iMoneyRefreshCount;
  engine::Log::Info("UIManager: money display " + m_strShownDollar + " / " + m_strShownHeart);
}

void UIManager::Set_StoryMode_UI(bool on) { IScreenSet::Get().StoryMode(*this, on); }

void UIManager::Set_Active_MainUI(bool active) { IScreenSet::Get().ShowMain(*this, active); }

void UIManager::TurnOff_UI() { IScreenSet::Get().TurnOffScreens(*this); }

NewIcon* UIManager::ShopMark() { return IScreenSet::Get().ShopMark(*this); }

NewIcon* UIManager::NoteButtonMark() { return IScreenSet::Get().NoteButtonMark(*this); }

NewIcon* UIManager::TabMark(BookType tab) { return IScreenSet::Get().TabMark(*this, tab); }

ItemManager::SHOP_TYPE UIManager::Get_ShopType(int itemCode) {
  IShopCatalogue& store = IShopCatalogue::Get();
  // The order decides: a code with both a material and an interior row counts as material, and the
  // item's category matters only when neither row exists.
  if (store.MaterialRow(itemCode)) return ItemManager::SHOP_TYPE::material;
  if (store.InteriorRow(itemCode)) return ItemManager::SHOP_TYPE::interior;
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (info && info->m_strCategory.find("dolldeco") != std::string::npos) return ItemManager::SHOP_TYPE::doll_deco;
  return ItemManager::SHOP_TYPE::end;
}

void UIManager::SetActive_NewIcon_inStore(int itemCode) {
  m_newInStore.push_back(itemCode);
  const ItemManager::SHOP_TYPE type = Get_ShopType(itemCode);
  if (type != ItemManager::SHOP_TYPE::material && type != ItemManager::SHOP_TYPE::interior &&
      type != ItemManager::SHOP_TYPE::doll_deco) {
    return;
  }
  // Needs no bounds check: the three kinds let through above all lie within the array, doll_deco
  // being its last index, 5.
  m_isNewIconActive_Shop[Index(type)] = true;
  if (NewIcon* mark = ShopMark()) mark->IsActive(true);
  // Adding code 7 twice leaves one 7 here but two in m_newInStore. A code below 1 lights the mark
  // without being remembered.
  if (itemCode >= 1 && std::find(m_getItemCodes.begin(), m_getItemCodes.end(), itemCode) == m_getItemCodes.end()) {
    m_getItemCodes.push_back(itemCode);
  }
}

void UIManager::TurnOn_NewIcon_inStore(ItemManager::SHOP_TYPE type) {
  if (Index(type) >= m_isNewIconActive_Shop.size()) return;
  // The list is shared by all kinds, so one remaining doll-decoration code is enough to keep the
  // material flag as it was.
  if (m_getItemCodes.empty()) m_isNewIconActive_Shop[Index(type)] = false;
  if (NewIcon* mark = ShopMark()) mark->IsActive(m_isNewIconActive_Shop[Index(type)]);
}

bool UIManager::IsTurnOn_NewIcon_InStore(ItemManager::SHOP_TYPE type) const {
  return Index(type) < m_isNewIconActive_Shop.size() && m_isNewIconActive_Shop[Index(type)];
}

void UIManager::TurnOff_NewIcon_Store(ItemManager::SHOP_TYPE type) {
  if (Index(type) < m_isNewIconActive_Shop.size()) m_isNewIconActive_Shop[Index(type)] = false;
}

void UIManager::Refresh_NewIcon_Shop() {
  NewIcon* mark = ShopMark();
  if (!mark) return;
  mark->IsActive(false);
  // Only the flags count here; unlike TurnOn_NewIcon_inStore, this never looks at the remembered
  // codes.
  if (std::any_of(m_isNewIconActive_Shop.begin(), m_isNewIconActive_Shop.end(), [](bool on) { return on; })) {
    mark->IsActive(true);
  }
}

void UIManager::Remove_GetStoreItemList(int itemCode) {
  auto it = std::find(m_getItemCodes.begin(), m_getItemCodes.end(), itemCode);
  // One erase is enough for codes added by SetActive_NewIcon_inStore, which stores each once. The
  // kind's flag stays set.
  if (it != m_getItemCodes.end()) m_getItemCodes.erase(it);
}

void UIManager::Clear_GetItemCodeList(const std::string& subCategory) {
  // Every match goes, consecutive ones included.
  ItemManager* items = ItemManager::instance();
  std::erase_if(m_getItemCodes, [&](int code) {
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    // A code without item info is kept, since its sub-category can't be compared.
    return info && info->m_strSubCategory == subCategory;
  });
}

void UIManager::SetActive_NewIcon_inNote(BookType tab, bool active, int itemCode) {
  // Checked before anything is written, so a bad tab changes no flag and its item code is not
  // recorded either.
  if (Index(tab) >= m_isNewIconActive_Note.size()) {
    engine::Log::Warning("UIManager: no book tab " + std::to_string(Index(tab)) + " for a new mark");
    return;
  }
  m_isNewIconActive_Note[Index(tab)] = active;
  if (NewIcon* mark = TabMark(tab)) mark->IsActive(active);
  if (NewIcon* mark = NoteButtonMark()) {
    mark->IsActive(false);
    // The button sums up all tabs: turning ITEM off while QUEST is still set leaves it lit.
    if (std::any_of(m_isNewIconActive_Note.begin(), m_isNewIconActive_Note.end(), [](bool on) { return on; })) {
      mark->IsActive(true);
    }
  }
  // Independent of active: a call that turns the mark off still appends its code, so pass 0 to
  // record nothing.
  if (itemCode >= 1) m_newItemCodes.push_back(itemCode);
}

bool UIManager::IsNewActive_Note(BookType tab) const {
  return Index(tab) < m_isNewIconActive_Note.size() && m_isNewIconActive_Note[Index(tab)];
}

}  // namespace game
