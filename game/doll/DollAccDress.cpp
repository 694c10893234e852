/*
 * Keeps two records side by side: a working table of what the doll wears now, keyed by accessory
 * sub-category, and a list of the codes it was loaded with. A worn code that is missing from the
 * list was tried on since, and that difference decides what a tap does and what confirming uses
 * up. Judge only answers which of Put_On, Take_Off or Replace fits and changes nothing itself.
 * Saving turns the sub-category keys back into slot keys.
 */
#include "game/doll/DollAccDress.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/doll/DollObject.h"

namespace game {

namespace {

bool Contains(const std::vector<int>& codes, int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

bool IsDecoSlot(const std::string& slot) {
  for (int i = 0; i < static_cast<int>(DollObject::DECO_SLOT::end); ++i) {
    if (slot == DollObject::DecoSlotName(static_cast<DollObject::DECO_SLOT>(i))) return true;
  }
  return false;
}

// Adds or overwrites in place, so the order stays the order first put on.
void Set(DollAccDress::DecoTable& table, const std::string& key, int code) {
  for (auto& entry : table) {
    if (entry.first == key) {
      entry.second = code;
      return;
    }
  }
  table.emplace_back(key, code);
}

}  // namespace

bool DollAccDress::Describe(int code, std::string& subCategory, std::string& slot, bool quiet) {
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(code);
  if (!item || item->m_strCategory.find("dolldeco") == std::string::npos || !IsDecoSlot(item->m_strSubInfo)) {
    if (!quiet) engine::Log::Warning("DollAccDress: item " + std::to_string(code) + " is no accessory with a doll slot");
    return false;
  }
  subCategory = item->m_strSubCategory;
  slot = item->m_strSubInfo;
  return true;
}

// The saved key, a slot, is not used: the sub-category is looked up afresh from the code, because
// the working table is keyed by that. A code Describe rejects enters neither record.
void DollAccDress::Load(const DecoTable& saved) {
  Clear();
  for (const auto& [slot, code] : saved) {
    std::string sub, itemSlot;
    if (!Describe(code, sub, itemSlot)) continue;
    Set(m_decoCodes, sub, code);
    if (!Contains(m_currentItemList, code)) m_currentItemList.push_back(code);
  }
}

int DollAccDress::Occupant(int code) const {
  std::string sub, slot;
  if (!Describe(code, sub, slot)) return 0;
  for (const auto& [key, worn] : m_decoCodes) {
    if (key == sub) return worn;
  }
  // An accessory of another sub-category can still sit in the same slot, so slots are compared
  // once no sub-category matches.
  for (const auto& [key, worn] : m_decoCodes) {
    std::string wornSub, wornSlot;
    if (Describe(worn, wornSub, wornSlot) && wornSlot == slot) return worn;
  }
  return 0;
}

DollAccDress::TRY DollAccDress::Judge(int code) const {
  std::string sub, slot;
  if (!Describe(code, sub, slot)) return TRY::NONE;
  const int there = Occupant(code);
  if (there == 0) return TRY::PUT_ON;
  if (there == code) return Is_Current(code) ? TRY::KEPT : TRY::TAKE_OFF;
  return Is_Current(there) ? TRY::ASK_REPLACE : TRY::REPLACE;
}

void DollAccDress::Put_On(int code) {
  std::string sub, slot;
  if (Describe(code, sub, slot)) Set(m_decoCodes, sub, code);
}

void DollAccDress::Erase(int code) {
  std::erase_if(m_decoCodes, [code](const auto& entry) { return entry.second == code; });
}

void DollAccDress::Take_Off(int code) { Erase(code); }

// The occupant may be stored under another sub-category, where Put_On would not overwrite it, so
// it is erased first. Example: 7 was loaded and 9 shares its slot; Replace(9) drops 7 from both
// records and answers 7, and putting 7 on again later counts as a try-on that To_UseUp lists.
int DollAccDress::Replace(int code) {
  const int old = Occupant(code);
  if (old != 0 && old != code) {
    Erase(old);
    std::erase(m_currentItemList, old);
  }
  Put_On(code);
  return old == code ? 0 : old;
}

void DollAccDress::Strip() { m_decoCodes.clear(); }

void DollAccDress::Clear() {
  m_decoCodes.clear();
  m_currentItemList.clear();
}

std::vector<int> DollAccDress::To_UseUp() const {
  std::vector<int> codes;
  for (const auto& [sub, code] : m_decoCodes) {
    if (!Is_Current(code)) codes.push_back(code);
  }
  return codes;
}

DollAccDress::DecoTable DollAccDress::TransDecoDict_forSave() const {
  DecoTable saved;
  // Two worn codes with the same slot end as one entry: the later code, at the earlier one's
  // place.
  for (const auto& [sub, code] : m_decoCodes) {
    std::string itemSub, slot;
    if (Describe(code, itemSub, slot)) Set(saved, slot, code);
  }
  return saved;
}

int DollAccDress::Adjustment(int code) const { return Wears(code) && !Is_Current(code) ? -1 : 0; }

bool DollAccDress::Wears(int code) const {
  return std::any_of(m_decoCodes.begin(), m_decoCodes.end(), [code](const auto& entry) { return entry.second == code; });
}

bool DollAccDress::Is_Current(int code) const { return Contains(m_currentItemList, code); }

}  // namespace game
