/*
 * Answers which shelf places hold a doll by reading the save under shelf-and-slot keys, and caches
 * the answer in lists of keys. Load_Data fills those lists in one pass; the getters load them on
 * demand, while the counting and delivery methods walk them but fetch every record afresh. The
 * static rules work without a shelf object. After Free or another write to the save, the lists
 * stay as they were until Load_Data runs again.
 */
#include "game/doll/DollShelf.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/doll/DollSlot.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollShelf.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"

namespace game {

namespace {

std::shared_ptr<SaveManager::SaveDollInfo> Record(const std::string& key) {
  return SaveManager::instance()->Get_SaveDollInfo(key);
}

bool Holds(const std::shared_ptr<SaveManager::SaveDollInfo>& doll) {
  // The null and empty tests must come before the index. The first code alone decides: parts of 0,
  // 5, 5, 5, 5 still count as a free place.
  return doll && !doll->m_iPartsCodes.empty() && doll->m_iPartsCodes[0] != 0;
}

}  // namespace

// With slots kept to one digit, the last character is the slot and the rest is the shelf: shelf
// 12, slot 3 gives "123", which no other pair produces.
std::string DollShelf::Key(int shelf, int slot) { return std::to_string(shelf) + std::to_string(slot); }

bool DollShelf::IsFree(const std::string& key) { return !Holds(Record(key)); }

void DollShelf::Free(const std::string& key) {
  // The zero in the first part code is what makes Holds, and so IsFree, treat the place as empty.
  SaveManager::instance()->Save_DollInfo(key, "", std::vector<int>(5, 0), std::vector<int>(5, 0), -1, false);
}

int DollShelf::Max_ShelfNum() {
  ItemManager* items = ItemManager::instance();
  // Probes the catalogue from number 1 until a name is missing: with items 1 and 2 known, max ends
  // at 3. A gap in the numbering ends the count there.
  int max = 1;
  while (items->Get_ItemInfo(std::string(kExpansion) + std::to_string(max))) ++max;
  return max;
}

int DollShelf::Use_ShelfNum() {
  ItemManager* items = ItemManager::instance();
  const int max = Max_ShelfNum();
  int use = 1;
  for (int n = 1; use < max; ++n) {
    ItemManager::ItemInfo* expansion = items->Get_ItemInfo(std::string(kExpansion) + std::to_string(n));
    if (!expansion) break;
    // A negative count adds nothing. With max 3 and counts of 1 and 4, use goes 1, 2, 6 and is cut
    // to 3 below.
    use += std::max(0, expansion->m_iItemCount);
  }
  // More expansions owned than the catalogue has shelves would list keys no screen shows.
  return std::min(use, max);
}

int DollShelf::SetCode(const SaveManager::SaveDollInfo& doll) {
  // A part or thread left out makes no set (and has no catalogue row to compare).
  for (const std::vector<int>* codes : {&doll.m_iPartsCodes, &doll.m_iThreadCodes}) {
    for (int code : *codes) {
      if (code <= 0) return -1;
    }
  }
  const int code = UI_DollMake::JudgeSetDoll(doll);
  return code > 0 ? code : -1;
}

void DollShelf::Refresh_Orders(const std::string& key) {
  if (auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First)))
    hall->Refresh_DollCode(key);
}

bool DollShelf::IsSellable(const SaveManager::SaveDollInfo& doll) {
  // Hit points 0 to 15 bar the sale; 16 passes, and so does the -1 of a plain doll.
  return !doll.m_isLock && !(doll.m_hp >= 0 && doll.m_hp <= 15);
}

void DollShelf::Load_Data() {
  m_dollKeys.clear();
  m_specialDollKey.clear();
  m_dollCanSell.clear();
  const int max = Max_ShelfNum();
  for (int shelf = 1; shelf <= max; ++shelf) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      const std::string key = Key(shelf, slot);
      std::shared_ptr<SaveManager::SaveDollInfo> doll = Record(key);
      if (!Holds(doll)) continue;
      if (doll->m_hp < -1) {
        engine::Log::Info("DollShelf: " + key + " had hit points " + std::to_string(doll->m_hp) + ", saved as 0");
        SaveManager::instance()->Save_DollInfo(key, doll->m_strDollName, doll->m_iPartsCodes, doll->m_iThreadCodes, 0,
                                               doll->m_isLock, &doll->m_decoCodes);
      }
      m_dollKeys.push_back(key);
      m_dollCanSell[key] = true;
      if (doll->m_hp >= 0) m_specialDollKey.push_back(key);
      if (doll->m_isLock) m_dollCanSell[key] = false;
    }
  }
}

const std::vector<std::string>& DollShelf::Get_DollKeys() {
  // Callers get a reference to the member list, so a later Load_Data changes it under them. A
  // shelf without dolls is read again on every call.
  if (m_dollKeys.empty()) Load_Data();
  return m_dollKeys;
}

const std::vector<std::string>& DollShelf::Get_SpecialDollKeys() {
  // Tests the full list, not the special one, so a shelf holding plain dolls alone is not reloaded
  // each time.
  if (m_dollKeys.empty()) Load_Data();
  return m_specialDollKey;
}

bool DollShelf::CanSell(const std::string& key) const {
  auto it = m_dollCanSell.find(key);
  return it != m_dollCanSell.end() && it->second;
}

// The flag means what the parameter says, not the method's name: true allows the sale.
void DollShelf::Set_CantSell(const std::string& key, bool canSell) {
  auto it = m_dollCanSell.find(key);
  if (it != m_dollCanSell.end()) it->second = canSell;
}

std::vector<std::string> DollShelf::Get_EmptySpace() {
  std::vector<std::string> keys;
  const int use = Use_ShelfNum();
  for (int shelf = 1; shelf <= use; ++shelf) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      const std::string key = Key(shelf, slot);
      if (IsFree(key)) keys.push_back(key);
    }
  }
  return keys;
}

int DollShelf::Count(int code, bool checkSpec, bool includeLock) {
  int count = 0;
  for (const std::string& key : Get_DollKeys()) {
    std::shared_ptr<SaveManager::SaveDollInfo> doll = Record(key);
    if (!Holds(doll) || (doll->m_isLock && !includeLock)) continue;
    if (doll->IsSpecial() && !checkSpec) continue;
    // A doll that makes no set yields -1, so it can't match a positive code.
    if (SetCode(*doll) == code) ++count;
  }
  return count;
}

int DollShelf::Get_DollCount(int code, bool checkSpec) { return Count(code, checkSpec, false); }
int DollShelf::Get_DollCount_includeLock(int code, bool checkSpec) { return Count(code, checkSpec, true); }

int DollShelf::Get_DollCount_Special() {
  int count = 0;
  for (const std::string& key : Get_SpecialDollKeys()) {
    std::shared_ptr<SaveManager::SaveDollInfo> doll = Record(key);
    if (Holds(doll) && SetCode(*doll) > 0) ++count;
  }
  return count;
}

void DollShelf::Remove_Doll(int code, bool removeSpec) {
  for (const std::string& key : Get_DollKeys()) {
    std::shared_ptr<SaveManager::SaveDollInfo> doll = Record(key);
    if (!Holds(doll) || doll->m_isLock || (doll->IsSpecial() && !removeSpec) || SetCode(*doll) != code) continue;
    engine::Log::Info("DollShelf: " + key + " delivered");
    Free(key);
    Refresh_Orders(key);
    // One call takes one doll. Load_Data clears the very list this loop walks, so it must wait
    // until the loop is left.
    break;
  }
  Load_Data();
  if (UI_DollShelf* screen = ShelfScreen()) screen->Restart();
}

void DollShelf::Rest_Shelf(int index, const std::shared_ptr<UI_DollMake::DollInfo>& info, bool isExist) {
  if (index < 0 || index >= static_cast<int>(m_slots.size()) || !m_slots[static_cast<size_t>(index)]) return;
  m_slots[static_cast<size_t>(index)]->Init_Doll(index, info, isExist);
}

UI_DollShelf* DollShelf::ShelfScreen() {
  if (m_ui_dollShelf) return m_ui_dollShelf.get();
  UI_Doll* workshop = UIManager::instance()->UI_DOLL();
  // A shelf screen not built yet has nothing to refresh: it reads the shelves when it is built.
  if (workshop) m_ui_dollShelf = workshop->BuiltShelf_UI();
  return m_ui_dollShelf.get();
}

}  // namespace game
