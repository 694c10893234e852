/*
 * Shows one of seven displays at a time through the same twelve slot objects, while the save holds
 * the codes of all seven. Edits go to the save first; Refresh() then reloads the shown display,
 * writes back what its slots kept and has the area refresh its names. A tapped slot is either
 * handed to the area for the cup or, in relocate mode, taken as the source or the destination of a
 * move. The source is kept as a display number and slot index, so it outlives a change of display
 * and a material can move from one display to another.
 */
#include "game/kitchen/Kitchen_Display.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/Item_DisplaySlot.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {

// Displays below kFirstRefrigerator are shelves, 5 and 6 the refrigerators. Comparisons with it
// decide where a refrigerator material may stand, and Initiate_Display() draws the same line with
// its own "display > 4".
constexpr int kFirstRefrigerator = 5;
constexpr int kSecondRefrigerator = 6;

// Null when the lookup throws or the area is of another type, so callers must check the result.
Area_Hall* FirstHall() {
  try {
    return dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
  } catch (const std::exception&) {
    return nullptr;
  }
}

SaveManager* Save() { return SaveManager::instance(); }

}  // namespace

void Kitchen_Display::Awake() {
  // A reference that is already set wins over the lookup. The result can still be null, which is
  // why the other methods test m_areaKitchen before using it.
  if (!m_areaKitchen) m_areaKitchen = gameObject()->GetComponentInParent<Area_Kitchen>(true);
}

void Kitchen_Display::Start() {
  if (!m_areaKitchen) engine::Log::Warning("There is No Such Thing");
  Initiate_Display(0);
  // Until this has run, the member defaults hold: one usable shelf and no refrigerator bought.
  Set_ShelfCount();
}

void Kitchen_Display::Initiate_Display(int display) {
  m_iDisplayIndex = display;
  // The list is indexed below without a size check, so the save has to give at least twelve codes
  // for a display.
  const std::vector<int> codes = Save()->Get_KichenDisplayInfo(display);
  if (m_refrigeratorBackGround) m_refrigeratorBackGround->SetActive(display > 4);
  for (int i = 0; i < m_iSlotCount; ++i) {
    Item_DisplaySlot* slot = m_displayItems[static_cast<size_t>(i)];
    if (!slot) continue;
    slot->INDEX(i);
    slot->Initialize(codes[static_cast<size_t>(i)]);
    // The used mark is worked out afresh from the cup's contents, so a material that is in the cup
    // shows as used again after switching to another display and back. An empty slot (code 0) is
    // not marked.
    slot->USED(m_areaKitchen && codes[static_cast<size_t>(i)] != 0 &&
               m_areaKitchen->Manufactory_Contain(codes[static_cast<size_t>(i)]));
  }
  for (auto& slot : m_displayItems)
    if (slot) slot->Refresh();
  if (!m_isRelocateMode) return;
  Set_AllAddButton(true);
  // With a source already chosen the add buttons go off again, and the source lights up if it
  // stands on this display.
  if (m_pairRelocate_Sour) {
    Set_AllAddButton(false);
    Highlight_Source(true);
  }
  for (auto& slot : m_displayItems)
    if (slot) slot->Set_AddButton();
}

void Kitchen_Display::Refresh() {
  Initiate_Display(m_iDisplayIndex);
  // Saving from the slots drops a code whose item the slot would not keep.
  std::vector<int> codes(m_iSlotCount, 0);
  // When no slot is set at all nothing is saved; twelve zeros would otherwise wipe the stored
  // display.
  bool anySlot = false;
  for (int i = 0; i < m_iSlotCount; ++i) {
    Item_DisplaySlot* slot = m_displayItems[static_cast<size_t>(i)];
    if (!slot) continue;
    anySlot = true;
    codes[static_cast<size_t>(i)] = slot->ITEM_CODE();
  }
  if (anySlot) Save()->Save_KichenDisplayInfo(m_iDisplayIndex, codes);
  if (m_areaKitchen) m_areaKitchen->Refresh_Names();
}

int Kitchen_Display::FreeSlot(const std::vector<int>& codes) {
  for (size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == 0) return static_cast<int>(i);
  return -1;
}

// Takes the first empty slot of a display and returns false when it is full. The save is written
// before Refresh(), which reloads from it; the other way round the shown display would miss the
// new material.
bool Kitchen_Display::PlaceOn(int display, int itemCode) {
  std::vector<int> codes = Save()->Get_KichenDisplayInfo(display);
  const int free = FreeSlot(codes);
  if (free < 0) return false;
  codes[static_cast<size_t>(free)] = itemCode;
  Save()->Save_KichenDisplayInfo(display, codes);
  Refresh();
  return true;
}

bool Kitchen_Display::Setting_Display_Menu(int itemCode, bool setting, bool refrigerator) {
  if (!setting) {
    // Removal clears the first slot found with this code on any display, shown or not, and stops
    // there. False means that no display held it.
    for (int d = 0; d < kDisplayCount; ++d) {
      std::vector<int> codes = Save()->Get_KichenDisplayInfo(d);
      auto it = std::find(codes.begin(), codes.end(), itemCode);
      if (it == codes.end()) continue;
      *it = 0;
      Save()->Save_KichenDisplayInfo(d, codes);
      Refresh();
      // IsEmpty() returns true while any code is left, so this popup appears when the last
      // material has gone from all seven displays.
      if (!IsEmpty()) PopupManager::instance()->Initiate_SimplePopup("simplepopup119", nullptr, nullptr, "Icon", "", 0, "");
      return true;
    }
    Refresh();
    return false;
  }
  // Adding through this method keeps a material to one slot across all seven displays.
  if (Is_Contain(itemCode)) return false;
  if (refrigerator) {
    if (!m_isRefridgeBuy) return false;
    if (PlaceOn(kFirstRefrigerator, itemCode)) return true;
    if (!m_isRefridge2Buy) return false;
    if (PlaceOn(kSecondRefrigerator, itemCode)) return true;
    Refresh();
    return false;
  }
  // Shelves fill in order and refrigerators serve as overflow. With m_iUseShelfCount at 3,
  // displays 0, 1 and 2 are tried, then 5 and 6 if bought; the second bound keeps a larger count
  // from running into the refrigerators.
  for (int d = 0; d < m_iUseShelfCount && d < kFirstRefrigerator; ++d)
    if (PlaceOn(d, itemCode)) return true;
  if (m_isRefridgeBuy && PlaceOn(kFirstRefrigerator, itemCode)) return true;
  if (m_isRefridge2Buy) {
    if (PlaceOn(kSecondRefrigerator, itemCode)) return true;
    Refresh();
  }
  return false;
}

bool Kitchen_Display::Display_Menu(int slotIndex, int itemCode) {
  if (ItemManager::instance()->Is_RefrigeratorMat(itemCode) && m_iDisplayIndex < kFirstRefrigerator) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0196");
    return false;
  }
  std::vector<int> codes = Save()->Get_KichenDisplayInfo(m_iDisplayIndex);
  if (slotIndex < 0 || slotIndex >= m_iSlotCount) return false;
  // An occupied slot also returns true, but keeps its material and leaves the save untouched.
  if (codes[static_cast<size_t>(slotIndex)] != 0) return true;
  codes[static_cast<size_t>(slotIndex)] = itemCode;
  Save()->Save_KichenDisplayInfo(m_iDisplayIndex, codes);
  Refresh();
  return true;
}

bool Kitchen_Display::Is_Contain(int itemCode) const {
  for (int d = 0; d < kDisplayCount; ++d) {
    const std::vector<int> codes = Save()->Get_KichenDisplayInfo(d);
    if (std::find(codes.begin(), codes.end(), itemCode) != codes.end()) return true;
  }
  return false;
}

bool Kitchen_Display::IsEmpty() const {
  for (int d = 0; d < kDisplayCount; ++d) {
    const std::vector<int> codes = Save()->Get_KichenDisplayInfo(d);
    if (std::any_of(codes.begin(), codes.end(), [](int c) { return c > 0; })) return true;
  }
  return false;
}

void Kitchen_Display::Reset_Display(int display) {
  // A relocate source on the emptied display has nothing left to move.
  if (m_pairRelocate_Sour && m_pairRelocate_Sour->first == display) {
    Highlight_Source(false);
    m_pairRelocate_Sour.reset();
  }
  Save()->Save_KichenDisplayInfo(display, std::vector<int>(m_iSlotCount, 0));
  // This also makes the emptied display the shown one.
  Initiate_Display(display);
  for (auto& slot : m_displayItems)
    if (slot) slot->Refresh();
  if (m_areaKitchen) m_areaKitchen->Refresh_Names();
}

void Kitchen_Display::Reset_Display() {
  for (auto& slot : m_listUse)
    if (slot) slot->USED(false);
  m_listUse.clear();
}

// Marks slots on the shown display only; for the others Initiate_Display() works out the mark when
// they are next shown.
void Kitchen_Display::Select_By_ItemCode(int itemCode, bool select) {
  for (auto& slot : m_displayItems)
    if (slot && slot->ITEM_CODE() == itemCode) slot->USED(select);
}

bool Kitchen_Display::DisplaySlot_Clicked(Item_DisplaySlot* slot) {
  if (!m_isRelocateMode) {
    // A refused tap turns the add buttons back on. An accepted one turns them off and records the
    // slot in m_listUse, so that Reset_Display() can clear its mark later.
    if (!m_areaKitchen || !m_areaKitchen->DisplaySlot_Clicked(slot)) {
      Set_AllAddButton(true);
      return false;
    }
    Set_AllAddButton(false);
    m_listUse.emplace_back(slot);
    return true;
  }
  // The first tap picks the source, the second completes the move. With source {0, 3}, a tap on
  // slot 7 of display 5 swaps {0, 3} with {5, 7}; tapping the source itself changes nothing and
  // drops the choice.
  if (m_pairRelocate_Sour) {
    Change_Display_Menu(*m_pairRelocate_Sour, {m_iDisplayIndex, slot->INDEX()});
    Set_AllAddButton(true);
  } else {
    m_pairRelocate_Sour = SlotPlace{m_iDisplayIndex, slot->INDEX()};
    Set_AllAddButton(false);
    slot->Select_Active(true);
  }
  return true;
}

void Kitchen_Display::Change_Display_Menu(SlotPlace source, SlotPlace destination) {
  auto [a, i] = source;
  auto [b, j] = destination;
  if (a == b) {
    std::vector<int> codes = Save()->Get_KichenDisplayInfo(a);
    std::swap(codes[static_cast<size_t>(i)], codes[static_cast<size_t>(j)]);
    Save()->Save_KichenDisplayInfo(a, codes);
  } else {
    // An empty destination holds 0, so the same swap serves as a plain move. Example: a
    // refrigerator material going from display 5 to display 2 sets toShelf, and neither display is
    // changed; between 5 and 6 both tests are false and the swap goes ahead.
    std::vector<int> from = Save()->Get_KichenDisplayInfo(a);
    std::vector<int> to = Save()->Get_KichenDisplayInfo(b);
    ItemManager* items = ItemManager::instance();
    const int moving = from[static_cast<size_t>(i)];
    const int coming = to[static_cast<size_t>(j)];
    // A swap moves both ways: neither material may leave a refrigerator for a shelf.
    const bool toShelf = b < kFirstRefrigerator && a >= kFirstRefrigerator && moving != 0 && items->Is_RefrigeratorMat(moving);
    const bool backToShelf = a < kFirstRefrigerator && b >= kFirstRefrigerator && coming != 0 && items->Is_RefrigeratorMat(coming);
    if (toShelf || backToShelf) {
      PopupManager::instance()->Initiate_ToastPopup("toast_0196");
    } else {
      std::swap(from[static_cast<size_t>(i)], to[static_cast<size_t>(j)]);
      Save()->Save_KichenDisplayInfo(a, from);
      Save()->Save_KichenDisplayInfo(b, to);
    }
  }
  // The source is dropped after a refused move too, and before Refresh(), which in relocate mode
  // would light it up again.
  m_pairRelocate_Sour.reset();
  Refresh();
}

void Kitchen_Display::Change_Display_Menu(int sourceIndex, int destinationIndex) {
  Change_Display_Menu(SlotPlace{m_iDisplayIndex, sourceIndex}, SlotPlace{m_iDisplayIndex, destinationIndex});
}

bool Kitchen_Display::Set_ReLocateMode() {
  m_isRelocateMode = !m_isRelocateMode;
  PopupManager* popups = PopupManager::instance();
  Area_Hall* hall = FirstHall();
  if (m_isRelocateMode) {
    SaveManager* save = Save();
    if (save->CanDisplay_HowTo(SaveManager::AREA::ITEM_RE)) {
      engine::Log::Info("Kitchen_Display: first relocate, how-to Howto_ItemRe");
      save->Save_DisplayHowTo(SaveManager::AREA::ITEM_RE);
    }
    popups->Initiate_ToastPopup("toast_0004");
    AreaManager::instance()->MOVEABLE(false);
    if (hall) {
      // The flag must be read before it is overwritten, as leaving the mode restores the hall from
      // it.
      m_wasHallOpen = hall->m_isHallOpen;
      hall->m_isHallOpen = false;
    }
    for (auto& slot : m_displayItems)
      if (slot) slot->Set_RelocateMode(true);
    Reset_Display();
    // A cup filled before left the add buttons off; they come back unless a source is still chosen,
    // which lights up again.
    Set_AllAddButton(!m_pairRelocate_Sour);
    Highlight_Source(true);
  } else {
    popups->Initiate_ToastPopup("system_0225");
    AreaManager::instance()->MOVEABLE(true);
    // Give the hall back as it was: a shop closed by its sign stays closed.
    if (hall) hall->m_isHallOpen = m_wasHallOpen;
    for (auto& slot : m_displayItems)
      if (slot) slot->Set_RelocateMode(false);
    // Only the highlight goes: the chosen source itself is kept and is lit again when the mode is
    // next entered.
    Highlight_Source(false);
    Initiate_Display(m_iDisplayIndex);
  }
  return m_isRelocateMode;
}

void Kitchen_Display::Highlight_Source(bool on) {
  if (!m_pairRelocate_Sour || m_pairRelocate_Sour->first != m_iDisplayIndex) return;
  if (Item_DisplaySlot* slot = m_displayItems[static_cast<size_t>(m_pairRelocate_Sour->second)]) slot->Select_Active(on);
}

void Kitchen_Display::Set_ShelfCount() {
  ItemManager* items = ItemManager::instance();
  m_iUseShelfCount = 1;
  // Numbering starts at item_addtea1 and the first unknown name ends the count. With one each of
  // item_addtea1 and item_addtea2 the result is 1 + 1 + 1 = 3; a negative count adds nothing.
  for (int n = 1;; ++n) {
    ItemManager::ItemInfo* shelf = items->Get_ItemInfo("item_addtea" + std::to_string(n));
    if (!shelf) break;
    m_iUseShelfCount += std::max(0, shelf->m_iItemCount);
  }
  ItemManager::ItemInfo* f1 = items->Get_ItemInfo(std::string("machine_refridgerator"));
  ItemManager::ItemInfo* f2 = items->Get_ItemInfo(std::string("machine_refridgerator2"));
  m_isRefridgeBuy = f1 && f1->m_iItemCount > 0;
  m_isRefridge2Buy = f2 && f2->m_iItemCount > 0;
}

void Kitchen_Display::Set_Names(bool on) {
  for (auto& slot : m_displayItems)
    if (slot) slot->Set_Name(on);
}

void Kitchen_Display::Set_AllAddButton(bool on) {
  for (auto& slot : m_displayItems)
    if (slot) slot->Set_AddCollider(on);
}

// The mode and the source are read when the delay ends, not when it is requested, so a change
// within that half second counts.
void Kitchen_Display::Enable_AddButtons_Later() {
  // A source chosen meanwhile keeps them off, so the next tap on an empty slot moves it there.
  Invoke([this]() {
    if (!(m_isRelocateMode && m_pairRelocate_Sour)) Set_AllAddButton(true);
  }, 0.5f);
}

}  // namespace game
