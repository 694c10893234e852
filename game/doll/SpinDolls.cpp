/*
 * Moves whole doll records between save keys and keeps the shelf, the hall's orders and the item
 * counts in step. A doll exists here only as its record in SaveManager, so parking one means
 * writing it under another key and freeing the old key. Move does not rebuild the shelf lists;
 * callers follow it with Reload_Shelf. Helpers that need the workshop do nothing or return empty
 * results without it.
 */
#include "game/doll/SpinDolls.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollShelf.h"
#include "game/doll/SpinTimes.h"
#include "game/doll/UI_DollShelf.h"
#include "game/hall/AreaManager.h"

namespace game {

Area_Doll* SpinDolls::Workshop() {
  try {
    // The cast gives null for an area of another type, and a standard exception from the lookup is
    // turned into null too, so callers have one case to test.
    return dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::shared_ptr<SaveDollInfo> SpinDolls::Parked(const std::string& key) {
  std::shared_ptr<SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(key);
  // The emptiness test must stand before the read of the first part code.
  if (!doll || doll->m_iPartsCodes.empty() || doll->m_iPartsCodes[0] == 0) return nullptr;
  return doll;
}

// Whatever the target key holds is overwritten without a check, so callers first make sure it is
// free. The target is written before the source is freed, because the doll's values come from the
// source record.
bool SpinDolls::Move(const std::string& from, const std::string& to) {
  if (from == to) return false;
  std::shared_ptr<SaveDollInfo> doll = Parked(from);
  if (!doll) return false;
  SaveManager::instance()->Save_DollInfo(to, doll->m_strDollName, doll->m_iPartsCodes, doll->m_iThreadCodes, doll->m_hp,
                                         doll->m_isLock, &doll->m_decoCodes);
  DollShelf::Free(from);
  DollShelf::Refresh_Orders(from);
  DollShelf::Refresh_Orders(to);
  engine::Log::Info("SpinDolls: " + from + " moved to " + to + " with " + std::to_string(doll->m_hp) + " hit points");
  return true;
}

void SpinDolls::Reload_Shelf() {
  Area_Doll* workshop = Workshop();
  DollShelf* shelf = workshop ? workshop->Shelf() : nullptr;
  if (!shelf) return;
  // The shelf reloads its data before the screen restarts, so the screen does not start from the
  // old lists.
  shelf->Load_Data();
  if (UI_DollShelf* screen = shelf->ShelfScreen()) screen->Restart();
}

// Saving takes the whole record, so the other fields are passed back as they were and the hit
// points alone change.
void SpinDolls::Save_Hp(const std::string& key, const SaveDollInfo& doll, int hp) {
  SaveManager::instance()->Save_DollInfo(key, doll.m_strDollName, doll.m_iPartsCodes, doll.m_iThreadCodes, hp,
                                         doll.m_isLock, &doll.m_decoCodes);
}

void SpinDolls::Refund_Hp(const std::string& key, int perItem, int unfinished) {
  std::shared_ptr<SaveDollInfo> doll = Parked(key);
  if (!doll) return;
  // With 40 hit points, 5 an item and 3 unfinished items the doll is saved with 55.
  Save_Hp(key, *doll, SpinTimes::Refund(doll->m_hp, perItem, unfinished));
}

void SpinDolls::Give_Materials(int oolCode, int threadCode, int count) {
  if (count < 1) return;
  ItemManager* items = ItemManager::instance();
  if (oolCode > 0) items->Add_Item(oolCode, count);
  if (threadCode > 0) items->Add_Item(threadCode, count);
}

bool SpinDolls::Take_Materials(int oolCode, int threadCode, int count) {
  // A helper run of one item asks for 0 extra pairs, which must count as success.
  if (count < 1) return true;
  // Both counts are tested before either removal, so a refusal leaves the player's items
  // untouched. A code of 0 or less counts as 0 owned and refuses as well.
  if (Owned(oolCode) < count || Owned(threadCode) < count) {
    engine::Log::Info("SpinDolls: " + std::to_string(count) + " pairs of " + std::to_string(oolCode) + " and " +
                      std::to_string(threadCode) + " are not held");
    return false;
  }
  ItemManager* items = ItemManager::instance();
  items->Remove_Item(threadCode, count);
  items->Remove_Item(oolCode, count);
  return true;
}

// Fills two parallel lists: codes[i] belongs to keys[i]. Both are cleared first, so old entries
// never survive a missing workshop.
void SpinDolls::Helper_Keys(std::vector<std::string>& keys, std::vector<int>& codes) {
  keys.clear();
  codes.clear();
  Area_Doll* workshop = Workshop();
  if (!workshop) return;
  for (const std::string& key : workshop->Get_SpecialDollKey_inShelf()) {
    std::shared_ptr<SaveDollInfo> doll = Parked(key);
    const int code = doll ? DollShelf::SetCode(*doll) : 0;
    if (code <= 0) continue;
    keys.push_back(key);
    codes.push_back(code);
  }
}

std::vector<std::string> SpinDolls::Special_Keys(const std::string& except) {
  std::vector<std::string> keys;
  Area_Doll* workshop = Workshop();
  if (!workshop) return keys;
  for (const std::string& key : workshop->Get_SpecialDollKey_inShelf()) {
    if (key != except && IsParked(key)) keys.push_back(key);
  }
  return keys;
}

int SpinDolls::Owned(int itemCode) {
  ItemManager::ItemInfo* info = itemCode > 0 ? ItemManager::instance()->Get_ItemInfo(itemCode) : nullptr;
  return info ? info->m_iItemCount : 0;
}

}  // namespace game
