#include "game/core/UIManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_Spinning.h"
#include "game/garden/UI_Harvest.h"
#include "game/hall/UI_Hall.h"
#include "game/hall/UI_Title.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/kitchen/UI_Roasting.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Main_Money.h"
#include "game/mainscreen/UI_Option.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"
#include "game/story/UI_Book.h"
#include "game/tutorial/Tutorial.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {

constexpr size_t Index(ItemManager::SHOP_TYPE type) { return static_cast<size_t>(type); }
constexpr size_t Index(BookType tab) { return static_cast<size_t>(tab); }

// A manager laid out among the registry's children is switched on, so it exists from here on; one
// that is not laid out is made as any first use would make it.
template <class T>
void Activate(engine::GameObject* registry) {
  if (T* found = registry->GetComponentInChildren<T>(true)) {
    found->gameObject()->SetActive(true);
    return;
  }
  T::instance();
}

NewIcon* MarkUnder(engine::GameObject* button) {
  return button ? button->GetComponentInChildren<NewIcon>(true) : nullptr;
}

}  // namespace

void UIManager::Awake() {
  engine::GameObject* self = gameObject();
  m_mainUI = self->GetComponentInChildren<UI_Main>(true);
  if (m_mainUI) m_mainUI->m_canOpenInterior = false;
  m_kitchinUI = self->GetComponentInChildren<UI_Kitchen>(true);
  m_harvestUI = self->GetComponentInChildren<UI_Harvest>(true);
  m_UIDoll = self->GetComponentInChildren<UI_Doll>(true);
  m_UITitle = self->GetComponentInChildren<game::UI_Title>(true);
  // The hall screen may be hidden; its set-up must still run before anyone uses it.
  m_hallUI = self->GetComponentInChildren<UI_Hall>(true);
  if (m_hallUI) m_hallUI->Initialize();
  m_UIRasting = self->GetComponentInChildren<UI_Roasting>(true);
  m_UISpinning = self->GetComponentInChildren<UI_Spinning>(true);
  m_UI_Tuto = self->GetComponentInChildren<Tutorial>(true);
  Activate<StoreManager>(self);
  Activate<PopupManager>(self);
  m_UIMoney = self->GetComponentInChildren<UI_Main_Money>(false);
  if (m_UIMoney) m_moneyLocation = m_UIMoney->transform()->position();
  m_UI_Option = self->GetComponentInChildren<UI_Option>(false);
}

UI_Main* UIManager::UI_MAIN() {
  if (!m_mainUI) m_mainUI = gameObject()->GetComponentInChildren<UI_Main>(true);
  return m_mainUI;
}

UI_Hall* UIManager::UI_HALL() {
  if (!m_hallUI) m_hallUI = gameObject()->GetComponentInChildren<UI_Hall>(true);
  return m_hallUI;
}

UI_Option* UIManager::UI_OPTION() {
  if (!m_UI_Option) m_UI_Option = gameObject()->GetComponentInChildren<UI_Option>(true);
  return m_UI_Option;
}

void UIManager::Open_OptionHowTo(const std::string& name) {
  if (UI_Option* option = UI_OPTION()) option->OnClick_HowTo(name);
}

UI_Kitchen* UIManager::UI_KITCHEN() const { return m_kitchinUI; }
UI_Harvest* UIManager::UI_HARVEST() const { return m_harvestUI; }
UI_Roasting* UIManager::UI_ROASTING() const {
  if (!m_UIRasting) m_UIRasting = gameObject()->GetComponentInChildren<UI_Roasting>(true);
  return m_UIRasting;
}
UI_Spinning* UIManager::UI_SPINNING() const {
  if (!m_UISpinning) m_UISpinning = gameObject()->GetComponentInChildren<UI_Spinning>(true);
  return m_UISpinning;
}
UI_Doll* UIManager::UI_DOLL() const { return m_UIDoll; }
game::UI_Title* UIManager::UI_Title() const { return m_UITitle; }
Tutorial* UIManager::UI_TUTO() const { return m_UI_Tuto; }

bool UIManager::IsTutorialActive() const { return m_UI_Tuto && m_UI_Tuto->gameObject()->activeInHierarchy(); }

void UIManager::Refresh() {
  if (!m_UIMoney) m_UIMoney = gameObject()->GetComponentInChildren<UI_Main_Money>(false);
  if (m_UIMoney) {
    m_UIMoney->Refresh();
    m_strShownDollar = m_UIMoney->m_strDollar;
    m_strShownHeart = m_UIMoney->m_strHeart;
  } else {
    ItemManager* items = ItemManager::instance();
    m_strShownDollar = UI_Main_Money::DollarText(items->Dollar());
    m_strShownHeart = UI_Main_Money::HeartText(items->Heart());
  }
  ++m_iMoneyRefreshCount;
  engine::Log::Info("UIManager: money display " + m_strShownDollar + " / " + m_strShownHeart);
}

void UIManager::Set_StoryMode_UI(bool on) {
  UI_Main* main = UI_MAIN();
  // The book first: closing it brings back the heads-up display, which story mode may then hide.
  if (main) main->TurnOff_Note();
  if (m_UIMoney) m_UIMoney->gameObject()->SetActive(on);
  if (!main) return;
  if (main->m_btnAchive) main->m_btnAchive->SetActive(on);
  main->Set_StoryMode_UI(on);
}

void UIManager::Set_Active_MainUI(bool active) {
  if (m_mainUI) m_mainUI->gameObject()->SetActive(active);
}

void UIManager::TurnOff_UI() {
  PopupManager::instance()->OnClick_RightBox();
  StoreManager::instance()->Close_AllShopUI();
  if (UI_Main* main = UI_MAIN()) {
    main->TurnOff_Note();
    main->TurnOff_Option();
    main->TurnOff_Adventure();
  }
}

NewIcon* UIManager::ShopMark() { return m_mainUI ? MarkUnder(m_mainUI->m_btnSpecial) : nullptr; }

NewIcon* UIManager::NoteButtonMark() { return m_mainUI ? MarkUnder(m_mainUI->m_btnNote) : nullptr; }

NewIcon* UIManager::TabMark(BookType tab) {
  if (!m_mainUI || !m_mainUI->m_noteUI) return nullptr;
  UI_Book* book = m_mainUI->m_noteUI->GetComponentInChildren<UI_Book>(true);
  return book ? MarkUnder(book->m_buttons[Index(tab)]) : nullptr;
}

ItemManager::SHOP_TYPE UIManager::Get_ShopType(int itemCode) {
  StoreManager* store = StoreManager::instance();
  if (store->Get_MateriorShopData(itemCode)) return ItemManager::SHOP_TYPE::material;
  if (store->Get_InteriorShopData(itemCode)) return ItemManager::SHOP_TYPE::interior;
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
  m_isNewIconActive_Shop[Index(type)] = true;
  if (NewIcon* mark = ShopMark()) mark->IsActive(true);
  if (itemCode >= 1 && std::find(m_getItemCodes.begin(), m_getItemCodes.end(), itemCode) == m_getItemCodes.end()) {
    m_getItemCodes.push_back(itemCode);
  }
}

void UIManager::TurnOn_NewIcon_inStore(ItemManager::SHOP_TYPE type) {
  if (Index(type) >= m_isNewIconActive_Shop.size()) return;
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
  if (std::any_of(m_isNewIconActive_Shop.begin(), m_isNewIconActive_Shop.end(), [](bool on) { return on; })) {
    mark->IsActive(true);
  }
}

void UIManager::Remove_GetStoreItemList(int itemCode) {
  auto it = std::find(m_getItemCodes.begin(), m_getItemCodes.end(), itemCode);
  if (it != m_getItemCodes.end()) m_getItemCodes.erase(it);
}

void UIManager::Clear_GetItemCodeList(const std::string& subCategory) {
  // Every match goes, consecutive ones included.
  ItemManager* items = ItemManager::instance();
  std::erase_if(m_getItemCodes, [&](int code) {
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    return info && info->m_strSubCategory == subCategory;
  });
}

void UIManager::SetActive_NewIcon_inNote(BookType tab, bool active, int itemCode) {
  if (Index(tab) >= m_isNewIconActive_Note.size()) {
    engine::Log::Warning("UIManager: no book tab " + std::to_string(Index(tab)) + " for a new mark");
    return;
  }
  m_isNewIconActive_Note[Index(tab)] = active;
  if (NewIcon* mark = TabMark(tab)) mark->IsActive(active);
  if (NewIcon* mark = NoteButtonMark()) {
    mark->IsActive(false);
    if (std::any_of(m_isNewIconActive_Note.begin(), m_isNewIconActive_Note.end(), [](bool on) { return on; })) {
      mark->IsActive(true);
    }
  }
  if (itemCode >= 1) m_newItemCodes.push_back(itemCode);
}

bool UIManager::IsNewActive_Note(BookType tab) const {
  return Index(tab) < m_isNewIconActive_Note.size() && m_isNewIconActive_Note[Index(tab)];
}

}  // namespace game
