/*
 * Finds what can be repaired, carries out the repair on the saved records, and takes the materials
 * from the stock. A worn doll goes through Repair_Doll and a Repair item through Make_FromItem,
 * which builds a whole new record from catalogue names. Neither touches threads or cotton:
 * Take_Materials is a separate call, so the caller decides when a repair is paid for. No state is
 * kept here; SaveManager and ItemManager hold it all.
 */
#include "game/doll/DollFixRepair.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/core/SaveManager.h"
#include "game/doll/DollObject.h"

namespace game {

namespace {

// Empty stands for no item, no tint list or an empty list alike, and Thread_ForTint answers 0 for
// it.
std::string FirstTint(const ItemManager::ItemInfo* item) {
  if (!item || !item->m_colTint || item->m_colTint->empty()) return {};
  return item->m_colTint->front();
}

}  // namespace

std::vector<std::string> DollFixRepair::Worn_Keys(const std::vector<std::string>& specialKeys) {
  std::vector<std::string> keys;
  for (const std::string& key : specialKeys) {
    std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(key);
    if (doll && doll->IsSpecial() && doll->m_hp < DollObject::m_dollMaxHP) keys.push_back(key);
  }
  return keys;
}

std::vector<int> DollFixRepair::Owned_RepairItems() {
  ItemManager* items = ItemManager::instance();
  std::vector<int> owned;
  for (int code : items->Get_ItemCodes_By_SubCategory(items->Get_ItemCodes_By_Category("doll"), "Repair")) {
    const ItemManager::ItemInfo* item = items->Get_ItemInfo(code);
    if (item && item->m_iItemCount > 0) owned.push_back(code);
  }
  return owned;
}

// Takes the text between the first and second underscore, or up to the end when there is no
// second: "Repair_3" and "Repair_3_x" both give "3".
std::string DollFixRepair::Species(const ItemManager::ItemInfo& item) {
  const std::string& name = item.m_strVariableName;
  const size_t first = name.find('_');
  if (first == std::string::npos) return {};
  const size_t second = name.find('_', first + 1);
  return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

// For "14" this gives paper_head_14, paper_body_14 and paper_ear_14, but paper_leg_0 and
// paper_tail_0.
std::vector<std::string> DollFixRepair::Pattern_Names(const std::string& species) {
  const std::string limbs = species == "14" ? "0" : species;
  return {"paper_head_" + species, "paper_body_" + species, "paper_ear_" + species, "paper_leg_" + limbs,
          "paper_tail_" + limbs};
}

int DollFixRepair::Thread_ForTint(const std::string& tint) {
  ItemManager* items = ItemManager::instance();
  int found = 0;
  if (tint.empty()) return found;
  for (int code : items->Get_ItemCodes_By_SubInfo("doll", "thread", "special")) {
    // The search runs on after a match, which is what makes the last one win.
    if (FirstTint(items->Get_ItemInfo(code)) == tint) found = code;
  }
  return found;
}

bool DollFixRepair::Repair_Doll(const std::string& key) {
  SaveManager* save = SaveManager::instance();
  std::shared_ptr<SaveManager::SaveDollInfo> doll = save->Get_SaveDollInfo(key);
  if (!doll) {
    engine::Log::Warning("DollFixRepair: no doll under " + key + " to repair");
    return false;
  }
  // The save call takes the whole record, so all that should stay is passed back from the loaded
  // doll, its accessories included.
  return save->Save_DollInfo(key, doll->m_strDollName, doll->m_iPartsCodes, doll->m_iThreadCodes,
                             DollObject::m_dollMaxHP, doll->m_isLock, &doll->m_decoCodes);
}

bool DollFixRepair::Make_FromItem(int itemCode, const std::string& key) {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* item = items->Get_ItemInfo(itemCode);
  if (!item) {
    engine::Log::Warning("DollFixRepair: no Repair item " + std::to_string(itemCode));
    return false;
  }
  std::vector<int> parts;
  // All five patterns are found before anything is saved, so a missing one leaves both the records
  // and the stock as they were.
  for (const std::string& name : Pattern_Names(Species(*item))) {
    const ItemManager::ItemInfo* pattern = items->Get_ItemInfo(name);
    if (!pattern) {
      engine::Log::Warning("DollFixRepair: " + item->m_strVariableName + " needs the missing pattern " + name);
      return false;
    }
    parts.push_back(pattern->m_iItemCode);
  }
  // The head comes first in Pattern_Names, so front() is the head's pattern. With no matching
  // thread the doll is still made, with 0 on every part.
  const int thread = Thread_ForTint(FirstTint(items->Get_ItemInfo(parts.front())));
  const std::vector<int> threads(SaveManager::SaveDollInfo::kParts, thread);
  // The item is removed only after a successful save, so a failed one does not cost it.
  if (!SaveManager::instance()->Save_DollInfo(key, item->m_strKorName, parts, threads, DollObject::m_dollMaxHP, false))
    return false;
  // One Repair item makes one doll; the rest of the stack stays for later.
  items->Remove_Item(itemCode, 1);
  return true;
}

void DollFixRepair::Take_Materials(int threadCode, int threadCount, int cottonCode, int cottonCount) {
  ItemManager* items = ItemManager::instance();
  // A count of 0 leaves the stock alone, as for the cotton of a doll with 80 to 99 hit points.
  if (threadCount > 0) items->Remove_Item(threadCode, threadCount);
  if (cottonCount > 0) items->Remove_Item(cottonCode, cottonCount);
}

}  // namespace game
