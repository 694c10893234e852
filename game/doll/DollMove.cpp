/*
 * Carries whole doll records from one key to another by reading, writing and then ending the
 * orders the change has made stale. Records are held as copies, so a value read before a write
 * survives it. Lockers are ordinary catalogue items whose count goes up or down as dolls lose or
 * gain their lock.
 */
#include "game/doll/DollMove.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/doll/DollShelf.h"
#include "game/hall/Inventory.h"
#include "game/hall/Item_InventorySlot.h"

namespace game {

SaveManager::SaveDollInfo DollMove::Record(const std::string& key) {
  if (std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(key)) return *doll;
  // The blank record has five zero codes for parts and threads and -1 hit points, so callers can
  // write it under a key without testing for a missing doll.
  SaveManager::SaveDollInfo blank;
  blank.m_strSlotKey = key;
  blank.m_iPartsCodes = std::vector<int>(5, 0);
  blank.m_iThreadCodes = std::vector<int>(5, 0);
  blank.m_hp = -1;
  return blank;
}

void DollMove::Write(const std::string& key, const SaveManager::SaveDollInfo& doll) {
  SaveManager::instance()->Save_DollInfo(key, doll.m_strDollName, doll.m_iPartsCodes, doll.m_iThreadCodes, doll.m_hp,
                                         doll.m_isLock, &doll.m_decoCodes);
}

void DollMove::Swap(const std::string& a, const std::string& b) {
  // Both copies are taken before the first write; otherwise b would get back its own record.
  const SaveManager::SaveDollInfo first = Record(a);
  const SaveManager::SaveDollInfo second = Record(b);
  Write(a, second);
  Write(b, first);
  engine::Log::Info("DollMove: " + a + " and " + b + " swapped");
  DollShelf::Refresh_Orders(b);
  DollShelf::Refresh_Orders(a);
}

// Whatever stood under to is overwritten, so the caller checks that it is free. The two keys must
// differ: with the same key the doll would be written and then freed.
void DollMove::Move(const std::string& from, const std::string& to) {
  Write(to, Record(from));
  DollShelf::Free(from);
  engine::Log::Info("DollMove: " + from + " moved to " + to);
  DollShelf::Refresh_Orders(from);
}

bool DollMove::ToTray(const std::string& key) {
  if (DollShelf::IsFree(key)) return false;
  Inventory* tray = Inventory::Find();
  return tray && tray->Inventory_Add(Record(key));
}

bool DollMove::FromTray(const SaveManager::SaveDollInfo& trayDoll, const std::string& key, int traySlot) {
  const bool displaced = !DollShelf::IsFree(key);
  // Copied before the write below replaces the record under this key.
  SaveManager::SaveDollInfo standing = Record(key);
  if (displaced && standing.m_isLock) Give_Locker(1);
  Write(key, trayDoll);
  engine::Log::Info("DollMove: the tray's doll goes to " + key);
  if (Inventory* tray = Inventory::Find()) {
    tray->Select_Item(traySlot, true);
    tray->Select_Empty();
    // The slot is emptied before the displaced doll is added, so even a full tray has a place for
    // it.
    if (Item_InventorySlot* emptied = tray->Slot(traySlot)) emptied->Remove_Doll_inInventory();
    if (displaced) {
      standing.m_strSlotKey.clear();
      standing.m_isLock = false;
      tray->Inventory_Add(standing);
    }
  }
  // The doll kept the shelf key it left for the tray; an order for that key has lost it once it
  // stands elsewhere, and an order for this key has lost the doll that stood here.
  if (!trayDoll.m_strSlotKey.empty() && trayDoll.m_strSlotKey != key) DollShelf::Refresh_Orders(trayDoll.m_strSlotKey);
  if (displaced) DollShelf::Refresh_Orders(key);
  return displaced;
}

int DollMove::Lockers() {
  ItemManager::ItemInfo* locker = ItemManager::instance()->Get_ItemInfo(std::string(kLocker));
  return locker ? locker->m_iItemCount : 0;
}

void DollMove::Give_Locker(int count) {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* locker = items->Get_ItemInfo(std::string(kLocker));
  if (!locker) {
    engine::Log::Warning("DollMove: no " + std::string(kLocker) + " in the catalogue");
    return;
  }
  // A count of -2 removes two lockers.
  if (count >= 0) items->Add_Item(locker, count);
  else items->Remove_Item(locker, -count);
}

}  // namespace game
