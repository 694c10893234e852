/*
 * Holds the gauge points and two lists matched by slot number, reads them from the general store
 * and writes changes back. Load clears both lists first because the readers append to them, and it
 * reads the flags before the item codes because an unknown code also clears the flag of its slot.
 * A flag is true while the prize is still to be won. Set_Slot and Set_Flag change only memory, so
 * Refresh_SaveData has to follow for the change to last.
 */
#include "game/events/YarnbowlDataController.h"

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/data/TableReader.h"
#include "game/events/YarnbowlRules.h"

namespace game {

namespace {
constexpr int kSlots = YarnbowlRules::kSlotCount;

std::string Saved(const char* key) { return SaveManager::instance()->Get_GeneralInfo(key); }
void Save(const char* key, const std::string& value) { SaveManager::instance()->Save_GeneralInfo(key, value); }

std::string Joined(const std::vector<int>& codes) {
  std::string out;
  for (size_t i = 0; i < codes.size(); ++i) out += (i ? "," : "") + std::to_string(codes[i]);
  return out;
}
}  // namespace

void YarnbowlDataController::Load() {
  if (!m_isFirst) return;
  m_isFirst = false;
  m_currentCost = 0;
  m_yarnbowlPack_itemCodeList.clear();
  m_yarnbowlPack_reciveList.clear();
  Get_Cost_fromSaveData();
  Get_ItemReciveList_fromSaveData();
  Get_ItemList_fromSaveData();
}

// Text that is not a whole number counts as 0 points.
void YarnbowlDataController::Get_Cost_fromSaveData() { m_currentCost = TableReader::WholeNumber(Saved(kCostKey)).value_or(0); }

void YarnbowlDataController::Get_ItemReciveList_fromSaveData() {
  const std::string saved = Saved(kReciveKey);
  if (saved.empty()) {
    m_yarnbowlPack_reciveList.insert(m_yarnbowlPack_reciveList.end(), kSlots, true);
    engine::Log::Info("저장 데이터 없어짐");
    return;
  }
  const std::vector<std::string> parts = TableReader::Split(saved);
  // Flags belong to slots by position alone, so a list of any other length is dropped whole and
  // all 17 slots are open again.
  if (static_cast<int>(parts.size()) != kSlots) {
    m_yarnbowlPack_reciveList.insert(m_yarnbowlPack_reciveList.end(), kSlots, true);
    engine::Log::Warning("수량 이상해!");
    return;
  }
  for (const std::string& part : parts) m_yarnbowlPack_reciveList.push_back(YarnbowlRules::StillToWin(part));
}

void YarnbowlDataController::Get_ItemList_fromSaveData() {
  const std::string saved = Saved(kItemListKey);
  const std::vector<std::string> parts = saved.empty() ? std::vector<std::string>{} : TableReader::Split(saved);
  // Without exactly 17 codes every slot gets code 0, while the flags stay as they were read.
  if (static_cast<int>(parts.size()) != kSlots) {
    m_yarnbowlPack_itemCodeList.insert(m_yarnbowlPack_itemCodeList.end(), kSlots, 0);
    return;
  }
  ItemManager* items = ItemManager::instance();
  for (const std::string& part : parts) {
    const int code = TableReader::WholeNumber(part).value_or(0);
    // The size before the push is the index of this part's slot, needed below to reach the
    // matching flag.
    const size_t slot = m_yarnbowlPack_itemCodeList.size();
    if (code != 0 && items->Get_ItemInfo(code)) {
      m_yarnbowlPack_itemCodeList.push_back(code);
      continue;
    }
    // A prize the catalogue no longer knows: the slot is empty until the board is next shown.
    m_yarnbowlPack_itemCodeList.push_back(0);
    // This changes the flag in memory only; the store keeps the old one until the flags are next
    // saved.
    if (slot < m_yarnbowlPack_reciveList.size()) m_yarnbowlPack_reciveList[slot] = false;
  }
}

void YarnbowlDataController::EnsureLoaded() {
  if (m_yarnbowlPack_itemCodeList.empty() || m_yarnbowlPack_reciveList.empty()) {
    // The readers leave 17 entries in each list on every path, so an empty list means that nothing
    // is loaded yet. The flag is set again because Load would otherwise return at once.
    m_isFirst = true;
    Load();
  }
}

bool YarnbowlDataController::Valid(int slot) const {
  return slot >= 0 && slot < static_cast<int>(m_yarnbowlPack_itemCodeList.size()) &&
         slot < static_cast<int>(m_yarnbowlPack_reciveList.size());
}

int YarnbowlDataController::GetItemCode_fromSlot(int slot) {
  EnsureLoaded();
  return Valid(slot) ? m_yarnbowlPack_itemCodeList[static_cast<size_t>(slot)] : 0;
}

bool YarnbowlDataController::CanRecive_fromSlot(int slot) {
  EnsureLoaded();
  return Valid(slot) && m_yarnbowlPack_reciveList[static_cast<size_t>(slot)];
}

void YarnbowlDataController::Update_Cost(int amount) {
  // The amount is a difference and may be negative. Load has to come first, since the sum replaces
  // the saved points.
  m_currentCost += amount;
  Save(kCostKey, std::to_string(m_currentCost));
}

void YarnbowlDataController::Recive_Item(int slot) {
  EnsureLoaded();
  if (!Valid(slot)) return;
  m_yarnbowlPack_reciveList[static_cast<size_t>(slot)] = false;
  Save(kReciveKey, YarnbowlRules::DigitFlags(m_yarnbowlPack_reciveList));
}

void YarnbowlDataController::Refresh_SaveData() {
  Save(kItemListKey, Joined(m_yarnbowlPack_itemCodeList));
  // StillToWin reads this word form and the digit form alike, so either may be in the store.
  Save(kReciveKey, YarnbowlRules::WordFlags(m_yarnbowlPack_reciveList));
}

void YarnbowlDataController::Reset_CanReciveList() { Save(kReciveKey, YarnbowlRules::DigitFlags(std::vector<bool>(kSlots, true))); }

void YarnbowlDataController::Set_ItemList(const std::vector<int>& codes) {
  // Writes the store only: the lists in memory keep their contents, and the flags are saved as all
  // open to go with the new codes.
  Save(kItemListKey, Joined(codes));
  Reset_CanReciveList();
}

}  // namespace game
