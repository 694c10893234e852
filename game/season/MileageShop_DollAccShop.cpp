/*
 * Keeps a saved lineup of doll accessories, the codes bought from it and a countdown to the next
 * one. Init restores all three from the general save, and Update counts down and calls Reset_Time
 * at zero. Changes to the lists are saved as they happen and reach the screen through Show_Slots.
 * The database must be loaded before a lineup is restored or drawn, and m_isInit holds Update back
 * until then.
 */
#include "game/season/MileageShop_DollAccShop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/data/TableReader.h"
#include "game/season/MileageShopUI_DollAcc.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {
// The two lists are saved under the shop key plus a suffix; the bare key holds the reset moment.
std::string Key(const char* word) { return std::string(MileageShop_DollAccShop::m_mileageShopKey) + word; }
}  // namespace

std::string MileageShop_DollAccShop::CurrentSeason() { return SeasonPassManager::instance()->m_currentSeasonCode; }

ItemManager::ItemInfo* MileageShop_DollAccShop::Mileage() {
  // Looked up on first use, so it also works before Init; a lookup that finds nothing is tried
  // again on the next call.
  if (!m_mileageItem) m_mileageItem = ItemManager::instance()->Get_ItemInfo(std::string(kCurrency));
  return m_mileageItem;
}

void MileageShop_DollAccShop::Init() {
  Get_SaveBuyItemList();
  m_mileageItem = ItemManager::instance()->Get_ItemInfo(std::string(kCurrency));
  m_database.Init();
  // Needs the table loaded, since an expired moment draws a new lineup here. The lineup is read
  // afterwards, so it is the one just saved and not the expired one.
  GetAndSet_SaveTime();
  Get_SaveItemList();
  Show_Slots();
  m_isInit = true;
}

void MileageShop_DollAccShop::Get_SaveBuyItemList() {
  m_buyItemList.clear();
  const std::string saved = SaveManager::instance()->Get_GeneralInfo(Key("_BuyitemList"));
  if (saved.empty()) return;
  for (const std::string& piece : TableReader::Split(saved)) {
    // Pieces that are no whole number or name no item are dropped and the rest kept: "12,x,15"
    // gives 12 and 15 if both items exist.
    const std::optional<int> code = TableReader::WholeNumber(piece);
    if (code && ItemManager::instance()->Get_ItemInfo(*code)) m_buyItemList.push_back(*code);
  }
}

std::string MileageShop_DollAccShop::Refresh_SaveTime() {
  const std::string moment = TimeManager::Calculate_DestTime(static_cast<float>(kLineupSeconds));
  SaveManager::instance()->Save_GeneralInfo(m_mileageShopKey, moment);
  return moment;
}

void MileageShop_DollAccShop::GetAndSet_SaveTime() {
  std::string moment = SaveManager::instance()->Get_GeneralInfo(m_mileageShopKey);
  // With no saved moment a full period starts now. A saved moment already past gives zero or less
  // and brings a complete reset.
  if (moment.empty()) moment = Refresh_SaveTime();
  m_restTime = TimeManager::Calculate_TimeDiff(moment);
  if (m_restTime <= 0.0) Reset_Time();
}

// The saved lineup is restored whole or redrawn whole. Rows are gathered apart and moved in only
// at the end, so a bad code midway leaves no partial lineup. A redraw from here keeps the timer
// and the bought list.
void MileageShop_DollAccShop::Get_SaveItemList() {
  m_currentSlotData.clear();
  const std::string saved = SaveManager::instance()->Get_GeneralInfo(Key("_itemList"));
  const std::vector<std::string> pieces = TableReader::Split(saved);
  if (saved.empty() || static_cast<int>(pieces.size()) < m_maxCount) {
    Reset_ItemData();
    return;
  }
  std::vector<MileageItemData_DollAcc> rows;
  for (int n = 1; n <= m_maxCount; ++n) {
    const std::optional<int> code = TableReader::WholeNumber(pieces[static_cast<size_t>(n - 1)]);
    // Position decides the slot: the third code is looked for only among the rows of slot03, so a
    // code that belongs to another slot fails.
    const MileageShopDatabase_DollAcc::Rows* slot = m_database.Get_Data("slot0" + std::to_string(n));
    const MileageItemData_DollAcc* found = nullptr;
    if (code && slot)
      for (const MileageItemData_DollAcc& row : *slot)
        if (row.m_itemCode == *code) { found = &row; break; }
    if (!found || found->m_itemCode < 1 || !ItemManager::instance()->Get_ItemInfo(found->m_itemCode)) {
      Reset_ItemData();
      return;
    }
    rows.push_back(*found);
  }
  m_currentSlotData = std::move(rows);
}

void MileageShop_DollAccShop::Reset_ItemData() {
  m_currentSlotData.clear();
  const std::string season = m_season ? m_season() : std::string();
  for (int n = 1; n <= m_maxCount; ++n) {
    const std::string slotKey = "slot0" + std::to_string(n);
    const MileageShopDatabase_DollAcc::Rows* rows = m_database.Get_Data(slotKey);
    // A slot the table leaves empty is left out rather than shown without goods.
    if (!rows || rows->empty()) {
      engine::Log::Warning("DollMileageShop: the table has no row for " + slotKey);
      continue;
    }
    // The first two slots follow the season: the first row of the current season, or the last row
    // if none matches. With rows for A, B and C and season D running, C's row is offered.
    if (n <= 2) {
      const auto match = std::find_if(rows->begin(), rows->end(),
                                      [&season](const MileageItemData_DollAcc& row) { return row.m_season == season; });
      m_currentSlotData.push_back(match != rows->end() ? *match : rows->back());
    } else {
      // Relies on Range leaving out its upper bound: four rows must give an index from 0 to 3.
      m_currentSlotData.push_back((*rows)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows->size())))]);
    }
  }
  Save_ItemList();
  Show_Slots();
}

void MileageShop_DollAccShop::Save_ItemList() {
  std::string text;
  for (size_t i = 0; i < m_currentSlotData.size(); ++i) text += (i ? "," : "") + std::to_string(m_currentSlotData[i].m_itemCode);
  SaveManager::instance()->Save_GeneralInfo(Key("_itemList"), text);
}

void MileageShop_DollAccShop::Reset_Time() {
  m_isInit = false;
  const std::string moment = Refresh_SaveTime();
  Reset_ItemData();
  Reset_BuyItem();
  m_restTime = TimeManager::Calculate_TimeDiff(moment);
  m_isInit = true;
  // Reset_ItemData has already drawn the slots, but while the old bought list still stood; this
  // second pass shows them with the list cleared.
  Show_Slots();
}

void MileageShop_DollAccShop::Reset_BuyItem() {
  SaveManager::instance()->Save_GeneralInfo(Key("_BuyitemList"), "");
  m_buyItemList.clear();
}

void MileageShop_DollAccShop::Update() {
  if (!m_isInit) return;
  m_restTime -= engine::Time::deltaTime();
  // Reset_Time sets m_restTime to the new period, so the text below shows that and not the run-out
  // time.
  if (m_restTime <= 0.0) Reset_Time();
  if (m_shopUI) m_shopUI->Set_TimeText(m_restTime);
}

void MileageShop_DollAccShop::Show_Slots() {
  if (m_shopUI) m_shopUI->Init_UI(m_currentSlotData);
}

void MileageShop_DollAccShop::Open_MileageShop() {
  Refresh();
  if (m_shopUI) m_shopUI->gameObject()->SetActive(true);
}

// Answers only whether the code is still unbought in this lineup. The price is compared neither
// here nor in BuyItem, so affordability is for the caller to check.
bool MileageShop_DollAccShop::Can_Buy(const MileageItemData_DollAcc& row) const {
  return std::find(m_buyItemList.begin(), m_buyItemList.end(), row.m_itemCode) == m_buyItemList.end();
}

void MileageShop_DollAccShop::Refresh() { Show_Slots(); }

bool MileageShop_DollAccShop::Back_ButtonClick() {
  if (!m_shopUI || !m_shopUI->gameObject()->activeSelf()) return false;
  m_shopUI->gameObject()->SetActive(false);
  return true;
}

void MileageShop_DollAccShop::BuyItem(const MileageItemData_DollAcc& row) {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* item = items->Get_ItemInfo(row.m_itemCode);
  ItemManager::ItemInfo* tags = Mileage();
  // Both records are needed before anything changes; if either is missing, nothing is granted,
  // charged or marked as bought.
  if (!item || !tags) return;
  // The store's granting shows its own getting popup for the code in every case; a second one of ours
  // would stand over it for the same accessory.
  if (!StoreManager::instance()->Pack_Item(row.m_itemCode)) items->Add_Item(item, 1);
  items->Remove_Item(tags, row.m_priceCount);
  // Recorded before the refresh, so the redrawn slots already find the code in the bought list.
  Save_BuyItem(row.m_itemCode);
  Refresh();
}

// Rewrites the whole list each time: buying 15 after 12 saves "12,15", the form
// Get_SaveBuyItemList splits again.
void MileageShop_DollAccShop::Save_BuyItem(int itemCode) {
  m_buyItemList.push_back(itemCode);
  std::string text;
  for (size_t i = 0; i < m_buyItemList.size(); ++i) text += (i ? "," : "") + std::to_string(m_buyItemList[i]);
  SaveManager::instance()->Save_GeneralInfo(Key("_BuyitemList"), text);
}

}  // namespace game
