/*
 * Polls the tracked quest codes and sets the quest tab's badge by whether any need is covered.
 * Start loads the table and the saved slots, then checks once and sets up a named repeating check;
 * Set_QuestCodes stops that repeat before it swaps the codes and starts it again. Each pass finds
 * the quest's row, settles which item every counted need stands for, and asks StockOrTray whether
 * the player holds enough.
 */
#include "game/quest/QuestClearManager.h"

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/hall/Inventory.h"
#include "game/interior/InteriorManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {

// InvokeRepeating and CancelInvoke must use this same name, or the repeat could not be stopped.
constexpr const char* kCheck = "CheckIsClear";

Inventory* Tray() {
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (!main || !main->m_inventory) return nullptr;
  return main->m_inventory->GetComponentInChildren<Inventory>(true);
}

}  // namespace

std::map<std::string, questData>& QuestClearManager::QuestDataDic() {
  // Because emptiness is the test, a load that brought no rows is tried again on the next call.
  if (m_questDataDic.empty()) Load_JsonData();
  return m_questDataDic;
}

void QuestClearManager::Load_JsonData() {
  JsonNode root = JsonManager::instance()->Get_JsonData("JsonQuest.json", true);
  // Returning before the clear keeps the rows already loaded when the table cannot be read.
  if (root.IsNull()) return;
  PopupManager* texts = PopupManager::instance();
  m_questDataDic.clear();
  for (const std::string& key : root.Keys()) {
    questData row = questData::FromRow(root[key], [texts](const std::string& code) { return texts->GetOutputContext(code); });
    if (row.code.empty()) continue;
    // emplace keeps the first row when two share a code. The map is keyed by the row's own code,
    // not by its key in the JSON.
    m_questDataDic.emplace(row.code, std::move(row));
  }
  // Each loaded code is set back to unmet; entries for codes that are no longer in the table stay.
  for (const auto& [code, row] : m_questDataDic) m_clearDatas[code] = false;
}

void QuestClearManager::Start() {
  Load_JsonData();
  // Sized up front so that slot n in the save is position n here; a slot without a record stays
  // empty and the check passes over it.
  m_currentQuestCode.assign(kTrackedSlots, std::string());
  SaveManager* save = SaveManager::instance();
  for (int slot = 0; slot < kTrackedSlots; ++slot) {
    std::optional<QuestSaveInfo> record = save->Get_QuestInfo(slot);
    if (!record) continue;
    m_currentQuestCode[static_cast<size_t>(slot)] = record->m_strCode;
    if (record->m_strCode == "demo_0015") {
      const std::string saved = save->Get_GeneralInfo("demo_0015");
      // The saved text has to be a number; otherwise m_randomItemCode keeps its value and only a
      // warning is written.
      if (std::optional<int> item = TableReader::WholeNumber(saved)) {
        m_randomItemCode = *item;
      } else {
        engine::Log::Warning("QuestClearManager: \"demo_0015\" holds \"" + saved + "\", not an item code");
      }
    }
  }
  StartCheck();
}

void QuestClearManager::OnDisable() { StopCheck(); }

void QuestClearManager::Set_QuestCodes(const std::vector<std::string>& codes, int itemCode) {
  StopCheck();
  m_currentQuestCode = codes;
  m_randomItemCode = itemCode;
  StartCheck();
}

void QuestClearManager::StartCheck() {
  // Checks at once, since the first repeat comes only after a full period.
  CheckIsClear();
  InvokeRepeating([this] { CheckIsClear(); }, kCheckPeriod, kCheckPeriod, kCheck);
}

void QuestClearManager::StopCheck() { CancelInvoke(kCheck); }

// Gives 1 or 0 so the caller can add it up. Stock and tray are not combined: 1 in each does not
// meet a need of 2.
int QuestClearManager::StockOrTray(int itemCode, int count) const {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (info && info->m_iItemCount >= count) return 1;
  Inventory* tray = Tray();
  return tray && tray->Get_InventoryItemCount(itemCode) >= count ? 1 : 0;
}

int QuestClearManager::CheckIsClear() {
  ItemManager* items = ItemManager::instance();
  int met = 0;
  for (const std::string& code : m_currentQuestCode) {
    if (code.empty()) continue;
    auto found = QuestDataDic().find(code);
    if (found == m_questDataDic.end()) {
      // A tracked code must come from the table; without its row the check ends and the badge stays.
      engine::Log::Warning("QuestClearManager: tracked quest " + code + " has no row; the check stops");
      StopCheck();
      return -1;
    }
    const questData& row = found->second;
    // This quest has a goal outside the item lists, an interior count above zero for deco_2, and
    // it adds to whatever the loop below finds.
    if (code == "demo_0002") {
      const ItemManager::ItemInfo* deco = items->Get_ItemInfo(std::string("deco_2"));
      if (deco && InteriorManager::instance()->Get_InteriorCount(deco->m_iItemCode) > 0) ++met;
    }
    for (size_t i = 0; i < row.needitemcount.size(); ++i) {
      if (row.needitemcount[i].empty()) continue;
      const std::optional<int> count = TableReader::WholeNumber(row.needitemcount[i]);
      if (!count) {
        engine::Log::Warning("QuestClearManager: " + code + " needs \"" + row.needitemcount[i] + "\", not a count");
        continue;
      }
      const ItemManager::ItemInfo* info = i < row.needitem.size() ? items->Get_ItemInfo(row.needitem[i]) : nullptr;
      int itemCode = info ? info->m_iItemCode : -1;
      // A need the catalogue does not know, such as a placeholder, stands for the random item.
      // While that is still 0, the next line skips the need.
      if (itemCode == -1) itemCode = m_randomItemCode;
      if (itemCode < 1) continue;
      met += StockOrTray(itemCode, *count);
    }
  }
  // met counts needs, not finished quests: one covered need out of three is enough to raise the
  // badge, and zero lowers it.
  UIManager::instance()->SetActive_NewIcon_inNote(BookType::QUEST, met > 0, -1);
  return met;
}

}  // namespace game
