/*
 * Shows one doll shelf at a time, with the saved doll records as the source for the slots, the
 * lock count and the shelf in the room. Reset_ShelfSlot re-reads how many shelves are in use,
 * refreshes the tabs and loads the current shelf through Change_ShelfNum, which keys each slot and
 * fills it from its record. Moves and new dolls write the records first and then reload the shelf
 * the same way. Get_ShelfKey finds the key for Add_Shelf and turns to its shelf. A tab beyond the
 * shelves in use leads through an offer to Buy_Item, with m_itemName carrying the choice.
 */
#include "game/doll/UI_DollShelf.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollMove.h"
#include "game/doll/DollObject.h"
#include "game/doll/DollShelf.h"
#include "game/doll/Item_Doll.h"
#include "game/hall/AreaManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupSimple.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/ButtonShelf.h"

namespace game {

namespace {

// The order in which Get_ShelfKey tries the nine slots of a shelf: three at a time, the highest
// number of each three first.
constexpr int kFillOrder[] = {3, 2, 1, 6, 5, 4, 9, 8, 7};

// Null when the area is absent or of another type, so callers test the result.
Area_Doll* Workshop() {
  return dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
}

}  // namespace

void UI_DollShelf::OnEnable() {
  Reset_ShelfSlot();
  AreaManager::instance()->MOVEABLE(false);
}

// Gives back the movement OnEnable stopped; the manager is tested because it may have no instance
// when the screen is disabled.
void UI_DollShelf::OnDisable() {
  if (AreaManager* areas = AreaManager::instance()) areas->MOVEABLE(true);
}

DollShelf* UI_DollShelf::RoomShelf() const {
  Area_Doll* workshop = Workshop();
  return workshop ? workshop->Shelf() : nullptr;
}

// The shelf number is set first, because Reset_ShelfSlot otherwise stays on the shelf last shown.
void UI_DollShelf::Restart() {
  m_currentShelfNum = 1;
  Reset_ShelfSlot();
}

void UI_DollShelf::Reset_ShelfSlot() {
  // The maximum is read once, while the number in use is read at every call because a purchase can
  // raise it.
  if (!m_isInit) {
    m_maxShelfNum = DollShelf::Max_ShelfNum();
    m_isInit = true;
  }
  m_useSlotNum = DollShelf::Use_ShelfNum();
  Build_Tabs();
  // Keeps the shown shelf among those in use: 4 becomes 2 when two are in use. The clamp needs at
  // least one shelf in use.
  m_currentShelfNum = std::clamp(m_currentShelfNum, 1, m_useSlotNum);
  if (!m_buttons.empty()) {
    // The tabs are stored from the highest shelf down, so the index runs backwards: with five
    // shelves, shelf 1 is entry 4 and shelf 5 is entry 0.
    const int entry = std::clamp(m_maxShelfNum - m_currentShelfNum, 0, m_maxShelfNum - 1);
    if (entry < static_cast<int>(m_buttons.size()) && m_buttons[static_cast<size_t>(entry)])
      m_buttons[static_cast<size_t>(entry)]->OnClick();
  }
  Change_ShelfNum(m_currentShelfNum);
  Reset();
  Reset_LockCount();
}

// Copies the template button once per shelf on the first call; later calls only refresh the state
// of the tabs. Without a template there are no tabs.
void UI_DollShelf::Build_Tabs() {
  if (!m_button) return;
  if (m_buttons.empty()) {
    // The tabs' callbacks hold this reference and test it, so a click after the screen is gone
    // does nothing.
    engine::Ref<UI_DollShelf> self(this);
    engine::GameObject* parent = m_button->transform()->parent()->gameObject();
    for (int shelf = m_maxShelfNum; shelf >= 1; --shelf) {
      engine::GameObject* copy = engine::GameObject::Instantiate(m_button->gameObject(), parent->transform());
      copy->setName("Tab" + std::to_string(shelf));
      copy->SetActive(true);
      // Tabs stand left to right from shelf 1, one tab width and a gap apart.
      if (auto* rt = dynamic_cast<engine::RectTransform*>(copy->transform())) {
        // The copy has a RectTransform, so its template has one too and the static cast holds.
        // With a width of 100, shelf 3 stands (100 + 16) * 2 = 232 right of the template.
        const auto* origin = static_cast<engine::RectTransform*>(m_button->transform());
        rt->setAnchoredPosition(origin->anchoredPosition() +
                                engine::Vector2{(origin->sizeDelta().x + 16.0f) * static_cast<float>(shelf - 1), 0.0f});
      }
      auto* tab = copy->GetComponent<ButtonShelf>();
      tab->Init_Func(shelf, [self](int n) { if (self) self->OnClick_ShelfChange(n); });
      m_buttons.push_back(tab);
    }
    // Hidden only after the copying; shelf 1's copy stands exactly where the template was.
    m_button->gameObject()->SetActive(false);
  }
  // Runs at every call, so a newly bought shelf's tab changes state: with three in use, tabs 1 to
  // 3 get true and the rest false.
  for (engine::Ref<ButtonShelf>& tab : m_buttons) {
    if (!tab) continue;
    if (tab->m_index <= m_useSlotNum) tab->Init(true, false);
    else tab->Init(false, false);
  }
}

// Null for a free key. That test must come first, because the record is dereferenced without a
// check. The lock is copied after the conversion, so the record's value stands.
std::shared_ptr<UI_DollMake::DollInfo> UI_DollShelf::Describe(const std::string& key) {
  if (DollShelf::IsFree(key)) return nullptr;
  std::shared_ptr<SaveManager::SaveDollInfo> record = SaveManager::instance()->Get_SaveDollInfo(key);
  std::shared_ptr<UI_DollMake::DollInfo> info = DollObject::Convert_SaveToDollInfo(*record);
  info->m_isLock = record->m_isLock;
  return info;
}

// Loads a shelf into the slots without checking that it is in use; OnClick_ShelfChange does that.
// Slot indexes start at 0 but key positions at 1, so the first slot of shelf 2 gets Key(2, 1).
void UI_DollShelf::Change_ShelfNum(int shelf) {
  m_currentShelfNum = shelf;
  for (size_t i = 0; i < m_slots.size(); ++i) {
    Item_Doll* slot = m_slots[i].get();
    if (!slot) continue;
    slot->m_iIndex = static_cast<int>(i);
    slot->Set_Key(DollShelf::Key(shelf, static_cast<int>(i) + 1));
    std::shared_ptr<UI_DollMake::DollInfo> info = Describe(slot->m_key);
    if (info) slot->Init_Doll(info);
    else slot->Clear_Data();
  }
  Reset_SelectClear();
  Reset();
}

void UI_DollShelf::Reset_SelectClear() {
  for (engine::Ref<Item_Doll>& slot : m_slots) {
    if (slot) slot->Reset_SelectClear();
  }
}

// Copies what the slots hold to the shelf in the room, so the slots must be filled first. Without
// that shelf, neither the slot buttons nor the repair tutorial are touched.
void UI_DollShelf::Reset() {
  bool needsRepair = false;
  DollShelf* shelf = RoomShelf();
  if (shelf) {
    for (size_t i = 0; i < m_slots.size(); ++i) {
      Item_Doll* slot = m_slots[i].get();
      if (!slot) continue;
      const std::shared_ptr<UI_DollMake::DollInfo>& info = slot->Get_Info();
      shelf->Rest_Shelf(static_cast<int>(i), info, slot->HasDoll());
      // A negative hp, such as the -1 Add_Shelf stores for a doll that is not special, never asks
      // for repair; 0 up to just below the repair limit does.
      if (slot->HasDoll() && info->m_hp >= 0 && info->m_hp < DollObject::m_dollRepairHP) needsRepair = true;
      slot->ResetButton();
    }
    shelf->Load_Data();
  }
  if (needsRepair) {
    TutorialManager* tuto = TutorialManager::instance();
    tuto->Check_Condition(TutorialManager::TUTO_CONDITION::MAKE_FIRST_REPAIR, 1, true);
    tuto->Start_Tutorial(TutorialManager::STATE::dollrepair, false, false);
  }
}

// Counts over all saved dolls, not just the shelf shown. A record whose first part code, the head,
// is 0 counts as empty. With 3 lockers in stock and 2 dolls locked the text reads "5(-2)".
void UI_DollShelf::Reset_LockCount() {
  int locked = 0;
  for (const auto& [key, doll] : SaveManager::instance()->Get_AllDollInfo()) {
    if (doll && !doll->m_iPartsCodes.empty() && doll->m_iPartsCodes[0] != 0 && doll->m_isLock) ++locked;
  }
  ItemManager::ItemInfo* locker = ItemManager::instance()->Get_ItemInfo(std::string("item_dolllocker"));
  const int owned = locker ? locker->m_iItemCount : 0;
  if (m_rockCount) m_rockCount->text = std::to_string(owned + locked) + "(-" + std::to_string(locked) + ")";
}

void UI_DollShelf::OnClick_ShelfChange(int shelf) {
  if (shelf <= m_useSlotNum) {
    SoundManager::instance()->Play_Audio("sfx_change1");
    Change_ShelfNum(shelf);
    return;
  }
  ItemManager* items = ItemManager::instance();
  m_itemName.clear();
  // Offers the first expansion not yet owned, whichever closed tab was clicked: with 1 and 2
  // owned, a click on tab 5 offers 3. Numbers the catalogue lacks are passed over.
  for (int n = 1; n <= m_maxShelfNum; ++n) {
    ItemManager::ItemInfo* expansion = items->Get_ItemInfo(std::string(DollShelf::kExpansion) + std::to_string(n));
    if (expansion && expansion->m_iItemCount <= 0) {
      m_itemName = expansion->m_strVariableName;
      break;
    }
  }
  if (m_itemName.empty()) return;
  // This one item is sold under the pack's name, so the catalogue is asked again for the name
  // actually offered.
  if (m_itemName == "item_adddoll5") m_itemName = kExpansionPack;
  ItemManager::ItemInfo* offered = items->Get_ItemInfo(m_itemName);
  if (!offered) {
    engine::Log::Warning("UI_DollShelf: " + m_itemName + " is not in the catalogue");
    return;
  }
  engine::Ref<UI_DollShelf> self(this);
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_SimplePopup(offered->m_iItemCode, kOfferPopup, nullptr, [self]() { if (self) self->Buy_Item(); },
                               ResourceManager::ATLAS::Icon, "", 0);
  // The offer's text speaks of display shelves; the workshop's says what a doll shelf holds.
  PopupSimple* popup = popups->Get_CurrentSimplePopup();
  if (popup && popup->m_textItemContent) popup->m_textItemContent->text = popups->GetOutputContext("doll_shelf_offer");
}


// Runs from the offer's confirm and buys what m_itemName holds. Dollar and heart prices are paid
// here; any other price type goes to the purchase manager.
void UI_DollShelf::Buy_Item() {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* item = items->Get_ItemInfo(m_itemName);
  if (item) {
    const CurrencyShopData* row = StoreManager::instance()->Get_CurrencyShopData(item->m_iItemCode);
    if (!row) {
      engine::Log::Warning("UI_DollShelf: no shop row for " + m_itemName + ", nothing bought");
    } else if (row->pricetype == "dollar" || row->pricetype == "heart") {
      const std::string first = row->price.empty() ? std::string() : row->price.front();
      if (!first.empty()) {
        const int price = std::atoi(first.c_str());
        // The item is added only once Pay succeeds, so a refused payment leaves the stock as it
        // was.
        if (StoreManager::instance()->Pay(row->pricetype == "dollar", price)) {
          items->Add_Item(item, 1);
          engine::Log::Info("UI_DollShelf: bought " + m_itemName + " for " + first + " " + row->pricetype);
        }
      }
    } else {
      PurchaseManager::instance()->BuyProductID(m_itemName);
    }
  }
  // Reads the number of shelves in use again, so an expansion added above opens its tab at once.
  Reset_ShelfSlot();
  AreaManager::instance()->MOVEABLE(false);
}

// Returns the first free key, or an empty string when every shelf in use is full. It also moves
// m_currentShelfNum to the shelf it stops at, so Add_Shelf then shows the new doll.
std::string UI_DollShelf::Get_ShelfKey() {
  const int use = DollShelf::Use_ShelfNum();
  for (int shelf = 1; shelf <= use; ++shelf) {
    m_currentShelfNum = shelf;
    for (int slot : kFillOrder) {
      const std::string key = DollShelf::Key(shelf, slot);
      if (DollShelf::IsFree(key)) return key;
    }
  }
  return {};
}

std::shared_ptr<SaveManager::SaveDollInfo> UI_DollShelf::Get_DollInfo(const UI_DollMake::DollInfo* info) {
  if (!info) return nullptr;
  auto doll = std::make_shared<SaveManager::SaveDollInfo>();
  // Parts and threads share the order head, body, ear, leg, tail, which Add_Shelf uses too;
  // Reset_LockCount relies on the head being first.
  doll->m_iPartsCodes = {info->m_headCode, info->m_bodyCode, info->m_earCode, info->m_legCode, info->m_tailCode};
  doll->m_iThreadCodes = {info->m_headThreadCode, info->m_bodyThreadCode, info->m_earThreadCode, info->m_legThreadCode,
                          info->m_tailThreadCode};
  doll->m_strDollName = info->m_name;
  doll->m_hp = info->m_hp;
  doll->m_isLock = info->m_isLock;
  if (info->m_dollDecos) {
    for (const auto& [slot, code] : *info->m_dollDecos) doll->Set_Deco(slot, code);
  }
  return doll;
}

// An empty or occupied key is refused before anything is written, so a full shelf or a repeated
// call cannot overwrite a doll.
void UI_DollShelf::Add_Shelf(const UI_DollMake::DollInfo& info, const std::string& key, int setCode) {
  if (key.empty() || !DollShelf::IsFree(key)) return;
  SaveManager* save = SaveManager::instance();
  if (setCode > 0) save->Save_BookInfo("Doll", setCode);
  const std::vector<int> parts = {info.m_headCode, info.m_bodyCode, info.m_earCode, info.m_legCode, info.m_tailCode};
  const std::vector<int> threads = {info.m_headThreadCode, info.m_bodyThreadCode, info.m_earThreadCode,
                                    info.m_legThreadCode, info.m_tailThreadCode};
  const int hp = info.m_isSpecial ? DollObject::m_dollMaxHP : -1;
  save->Save_DollInfo(key, "", parts, threads, hp, false);
  // The set is judged from the saved record, so the doll is first saved without a name and saved
  // again with the set's name when one matches.
  if (std::shared_ptr<SaveManager::SaveDollInfo> saved = save->Get_SaveDollInfo(key)) {
    const int judged = DollShelf::SetCode(*saved);
    if (judged > 0) {
      ItemManager::ItemInfo* set = ItemManager::instance()->Get_ItemInfo(judged);
      save->Save_DollInfo(key, set ? set->m_strKorName : std::string(), parts, threads, hp, false);
    }
  }
  // The set's item is granted only to a special doll with a set code, while the book entry above
  // needs only the code.
  if (info.m_isSpecial && setCode > 0) ItemManager::instance()->Add_Item(setCode, 1);
  engine::Log::Info("UI_DollShelf: a doll on " + key);
  Change_ShelfNum(m_currentShelfNum);
  Reset();
}

// Finds the slot by its object's name, so slot names must differ. The shelf is kept with the
// position, because the same slots show other dolls after a tab change.
void UI_DollShelf::SelectInfo(const std::shared_ptr<UI_DollMake::DollInfo>& info, const engine::GameObject* slot) {
  m_currentInfo = info;
  if (!slot) return;
  for (size_t i = 0; i < m_slots.size(); ++i) {
    if (m_slots[i] && m_slots[i]->gameObject()->name() == slot->name()) {
      m_prevPos = static_cast<int>(i);
      m_prevShelfNum = m_currentShelfNum;
      break;
    }
  }
}

// Shelves count from 1 and positions from 0, so 0 and -1 match neither and the next ReplaceDoll
// finds no selection.
void UI_DollShelf::Clear_Selection() {
  m_currentInfo.reset();
  m_prevPos = -1;
  m_prevShelfNum = 0;
}

void UI_DollShelf::Reset_Select() {
  for (engine::Ref<Item_Doll>& slot : m_slots) {
    if (slot) slot->Reset_Select();
  }
}

void UI_DollShelf::Reset_SlotState() { Reset_Select(); }

Item_Doll* UI_DollShelf::SlotAt(engine::Vector2 position) const {
  for (const engine::Ref<Item_Doll>& slot : m_slots) {
    if (slot && slot->IsExistInArea(position)) return slot.get();
  }
  return nullptr;
}

// The selection goes first, since its position may now hold another doll; then the slots are
// filled again from the changed records.
void UI_DollShelf::After_Move() {
  Clear_Selection();
  Change_ShelfNum(m_currentShelfNum);
  Reset_SlotState();
}

// Drag and drop: an occupied target swaps, an empty one receives the doll. A drop outside the
// slots moves nothing but still reloads the shelf.
void UI_DollShelf::ReplaceDoll(Item_Doll* dragged, engine::Vector2 position) {
  Item_Doll* target = SlotAt(position);
  if (dragged && dragged->HasDoll() && target) {
    // Dropped on its own slot it is a swap with itself: the record is written back unchanged.
    if (target->HasDoll()) DollMove::Swap(dragged->m_key, target->m_key);
    else DollMove::Move(dragged->m_key, target->m_key);
    SoundManager::instance()->Play_Audio("sfx_down3");
  }
  After_Move();
}

// Moves the selected doll to the tapped slot. A selection from another shelf is dropped, because
// position 4 chosen on shelf 1 would point at a different doll on shelf 2.
void UI_DollShelf::ReplaceDoll(Item_Doll* target) {
  const bool onThisShelf = m_prevShelfNum == m_currentShelfNum && m_prevPos >= 0 && m_prevPos < static_cast<int>(m_slots.size());
  Item_Doll* selected = onThisShelf ? m_slots[static_cast<size_t>(m_prevPos)].get() : nullptr;
  // The key is tested again because the selected doll may have left its slot since it was chosen.
  if (!target || !selected || selected == target || DollShelf::IsFree(selected->m_key)) {
    if (m_currentInfo && !onThisShelf) engine::Log::Info("UI_DollShelf: the selection was made on another shelf, nothing moves");
    Clear_Selection();
    Reset_SelectClear();
    return;
  }
  if (target->HasDoll()) DollMove::Swap(selected->m_key, target->m_key);
  else DollMove::Move(selected->m_key, target->m_key);
  SoundManager::instance()->Play_Audio("sfx_down3");
  After_Move();
}

bool UI_DollShelf::ReplaceDoll(const SaveManager::SaveDollInfo& dropped, engine::Vector2 position, int traySlot) {
  // The tray slot is emptied on the way, and with it the record the caller lent.
  const SaveManager::SaveDollInfo trayDoll = dropped;
  Item_Doll* target = SlotAt(position);
  // A miss returns false before anything changes, so the doll stays in the tray.
  if (!target) return false;
  DollMove::FromTray(trayDoll, target->m_key, traySlot);
  SoundManager::instance()->Play_Audio("sfx_down3");
  After_Move();
  Reset_LockCount();
  return true;
}

void UI_DollShelf::OnClick_Howto() { PopupManager::instance()->Display_HowTo("Howto_DollNote"); }

// Hiding the object runs OnDisable, which lets the area move again.
void UI_DollShelf::OnClick_Close() { gameObject()->SetActive(false); }

}  // namespace game
