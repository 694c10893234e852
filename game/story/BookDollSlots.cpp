/*
 * Works out the custom doll slots from the owned items and the save, and decides from a doll's
 * note whether it is out. The slot counts feed the key list, which puts kept dolls first, then
 * empty slots, then the add cell.
 */
#include "game/story/BookDollSlots.h"

#include "engine/core/Log.h"
#include "game/core/GameConstant.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/data/TableReader.h"
#include "game/core/TextUtil.h"
#include "game/season/MileageShopManager.h"
#include "game/season/SeasonPassManager.h"

namespace game {

namespace {

const char* const kMyDoll = "item_MyDoll";
const char* const kPackMyDoll = "pack_MyDoll";

ItemManager::ItemInfo* Info(const char* name) { return ItemManager::instance()->Get_ItemInfo(std::string(name)); }
// An item the catalogue doesn't know counts as 0, here and in Most, so it adds no slots.
int Owned(const char* name) {
  ItemManager::ItemInfo* info = Info(name);
  return info ? info->m_iItemCount : 0;
}
int Most(const char* name) {
  ItemManager::ItemInfo* info = Info(name);
  return info ? info->m_iItemMaxCount : 0;
}

}  // namespace

std::string BookDollSlots::NoteKey(int slot) { return "Note_" + std::to_string(slot); }

int BookDollSlots::CurrentCount() { return GameConstant::CustomDollSlots(Owned(kMyDoll), Owned(kPackMyDoll)); }

int BookDollSlots::MaxCount() { return GameConstant::CustomDollSlots(Most(kMyDoll), Most(kPackMyDoll)); }

std::vector<std::string> BookDollSlots::SlotKeys(int slotCount, int maxCount,
                                                 const std::function<bool(const std::string&)>& isKept) {
  std::vector<std::string> keys;
  for (int j = 0; j < slotCount; ++j) {
    const std::string key = NoteKey(j);
    // Without an isKept function all slots count as empty.
    if (isKept && isKept(key)) keys.push_back(key);
  }
  // With 5 slots and dolls in 0 and 3, the keys are Note_0, Note_3, None_2, None_3, None_4. The
  // number of an empty key is its place in the list, not a free note slot.
  for (int i = static_cast<int>(keys.size()); i < slotCount; ++i) keys.push_back("None_" + std::to_string(i));
  if (slotCount < maxCount) keys.emplace_back(kAddSlotKey);
  return keys;
}

std::vector<std::string> BookDollSlots::SlotKeys(int slotCount, int maxCount) {
  return SlotKeys(slotCount, maxCount, [](const std::string& key) { return IsKept(key); });
}

bool BookDollSlots::IsKept(const std::string& noteKey) {
  auto record = SaveManager::instance()->Get_SaveDollInfo(noteKey);
  // The order matters: the first part is read only once the record and its list are known to hold
  // one.
  return record && !record->m_iPartsCodes.empty() && record->m_iPartsCodes[0] != 0;
}

bool BookDollSlots::IsSeasonDoll(const std::string& note) { return TextUtil::Contains(note, "SP_"); }

bool BookDollSlots::IsReleased(const std::string& note, int today, bool summerRule) {
  if (note.empty() || IsSeasonDoll(note)) return SeasonPassManager::instance()->Is_PrevSeasonItem(note);
  if (summerRule && note == "25_summer") {
    const MileageShopManager* mileage = MileageShopManager::instance();
    return mileage->m_isEvent && mileage->m_type == MileageShopManager::MileageShop_Type::SUMMER;
  }
  // "250314" becomes 20250314, and numbers in this form compare in calendar order: on 20250313 the
  // doll is not out, a day later it is.
  const std::optional<int> date = TableReader::WholeNumber("20" + note);
  if (!date) {
    // Without summerRule this note gets here and fails as a date; that is expected, so it logs no
    // warning.
    if (note != "25_summer") engine::Log::Warning("BookDollSlots: a doll's note is no date: \"" + note + "\"");
    return false;
  }
  return *date >= 1 && today >= *date;
}

}  // namespace game
