/*
 * Runs the check-in popups that add a list of possible prizes, a link button and an optional pack
 * offer to the day calendar. Opening builds the calendar first, then the texts and pack state,
 * then reads the prize table and lays out the prize cells; that order matters because clearing an
 * unpaged calendar also drops its prize cells. m_prize chooses between paged and unpaged behaviour
 * throughout, while the inherited text and paging code still reads m_style, so both must be set
 * before opening.
 */
#include "game/events/Popup_DailyCheck_Prize.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/UIManager.h"
#include "game/events/DailyCheckEvent.h"
#include "game/events/DailyCheckManager.h"
#include "game/events/DailyCheckReproduct.h"
#include "game/events/Popup_DailyCheck_Reward.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {
std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }
void SetText(const engine::Ref<engine::Text>& t, const char* code) {
  if (t && code) t->text = Text(code);
}
using LINK = Popup_DailyCheck_Prize::LINK;
constexpr std::array<Popup_DailyCheck_Prize::PrizeStyle, 4> kPrizes{{
    {"Halloween", true, "JsonRandomItemData.json", "HalloweenBox", true, nullptr, LINK::MILEAGE, "system_0574", "system_0542", false},
    {"NewYear", true, "JsonRandomItemData.json", "HalloweenBox", true, nullptr, LINK::MILEAGE, "system_0259", "system_0542", false},
    {"Reproduct25dolldeco", true, "JsonRandomSeedData.json", "Random4_Seed", false, "pack_25_dolldeco_seed", LINK::YARNBOWL, "system_0537", "system_0542", true},
    {"ThanksGiving", false, "JsonRandomSeedData.json", "Random3_Seed", false, nullptr, LINK::YARNBOWL, "system_0537", "system_0542", true},
}};
}  // namespace

// Returns null when no row has exactly this name.
const Popup_DailyCheck_Prize::PrizeStyle* Popup_DailyCheck_Prize::FindPrize(const std::string& name) {
  for (const PrizeStyle& s : kPrizes)
    if (name == s.name) return &s;
  return nullptr;
}

void Popup_DailyCheck_Prize::Init_DailyCheck() {
  Init_DailyPopup();
  Set_Text();
  Load_JsonData_RandomSeed();
  Set_SeedRewardUI();
  if (m_prize->countdown) Init_Time();
}

void Popup_DailyCheck_Prize::Init_DailyPopup() {
  Clear();
  if (m_confirm) m_confirm->SetActive(true);
  // Day 15 opens page 1 and day 16 page 2. An unpaged form leaves the index alone, since its
  // calendar does not use it.
  if (m_prize->paged) m_pageIndex = m_dailyCheckEvent->Get_Today() < 16 ? 1 : 2;
  Set_Calendar();
  Check_ConfirmButton();
}

void Popup_DailyCheck_Prize::Check_ConfirmButton() {
  // Counts are refreshed just for the form that names a pack.
  if (m_prize->pack) Refresh_Counts();
  if (m_confirm) m_confirm->SetActive(true);
}

// Deliberately empty override: a refresh request leaves this popup as it is.
void Popup_DailyCheck_Prize::Refresh() {}

void Popup_DailyCheck_Prize::Set_Calendar() {
  if (m_prize->paged) {
    // The qualified call reaches the parent's version; a plain Set_Calendar() would dispatch back
    // here and recurse without end.
    Popup_DailyCheck_Paged::Set_Calendar();
    return;
  }
  for (const auto& row : m_dailyCheckEvent->Get_DailyData()) Add_DayCell(row, 0);
}

// Paged forms just hide their fixed cells and keep the prize cells for the next opening. The
// unpaged form drops its cells, and emptying the prize list as well is what lets Set_SeedRewardUI
// build them again.
void Popup_DailyCheck_Prize::Clear() {
  if (m_prize->paged) {
    HideGrid();
    for (auto& n : m_nulls)
      if (n) n->SetActive(false);
    return;
  }
  Clear_List(m_calendarSlotList);
  // ThanksGiving keeps its prize cells with the day cells: they are built again at every opening.
  m_randoomSeedRewardSlotList.clear();
}

void Popup_DailyCheck_Prize::Set_Text() {
  Popup_DailyCheck_Paged::Set_Text();
  SetText(m_linkText, m_prize->linkText);
  SetText(m_goLinkText, m_prize->goText);
  // The yarn bowl link is shown regardless of the shop; the mileage link needs a shop to open.
  if (m_link) m_link->SetActive(m_prize->link == LINK::YARNBOWL || DailyCheckManager::instance()->Reproduct()->HasMileageShop());
  Enable_ThisPack();
}

void Popup_DailyCheck_Prize::Load_JsonData_RandomSeed() {
  // Rows are appended to m_seedItemData, so a second load would double the prize list. The flag is
  // set after the table is found, which means a missing table is tried again at the next opening.
  if (m_loaded) return;
  const JsonNode table = JsonManager::instance()->Get_JsonData(m_prize->table, true);
  if (table.IsNone() || table.IsAbsent()) return;
  m_loaded = true;
  ItemManager* items = ItemManager::instance();
  for (const JsonNode& row : table.Children()) {
    if (row["SeedVariableName"].Value() != m_prize->box) continue;
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(row["ItemVariableName"].Value());
    // A prize whose item is not known is left out of the list.
    if (!info) continue;
    // Without withCounts each prize counts as 1; with it, an unreadable count becomes 0 and the
    // prize stays listed.
    int count = 1;
    if (m_prize->withCounts) {
      try {
        count = std::stoi(row["Count"].Value());
      } catch (const std::exception&) {
        count = 0;
      }
    }
    m_seedItemData.emplace_back(info->m_iItemCode, count);
  }
}

void Popup_DailyCheck_Prize::Set_SeedRewardUI() {
  // A list that still has cells is kept, so reopening a paged form does not add a second set.
  if (!m_randoomSeedRewardSlotList.empty() || !m_randoomSeedRewardSlotRoot) return;
  int i = 0;
  for (const auto& [code, count] : m_seedItemData) {
    Popup_DailyCheck_Reward* cell = Popup_DailyCheck_Reward::Layout(m_randoomSeedRewardSlotRoot.get(), "Prize" + std::to_string(i++));
    cell->Init_CheckItem(code, count);
    m_randoomSeedRewardSlotList.emplace_back(cell->gameObject());
    // The unpaged form also files the cell under the day cells, so that Clear_List handles both
    // kinds together.
    if (!m_prize->paged) m_calendarSlotList.emplace_back(cell->gameObject());
  }
}

// m_packItemCode is above 0 only while the pack can be offered: the style names one, the item is
// known and its count is below 1. With a count of 1 the code stays 0 and the pack object is
// hidden.
void Popup_DailyCheck_Prize::Enable_ThisPack() {
  m_packItemCode = 0;
  if (m_prize->pack) {
    const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(m_prize->pack);
    if (info && info->m_iItemCount < 1) m_packItemCode = info->m_iItemCode;
  }
  if (m_pack) m_pack->SetActive(m_packItemCode > 0);
}

void Popup_DailyCheck_Prize::OnClick_Pack() {
  // Checks ownership again at the click, and puts back the plain item code, so a second click does
  // not convert an already converted iOS code.
  Enable_ThisPack();
  if (m_packItemCode < 1) return;
  StoreManager* store = StoreManager::instance();
  if (store->Is_IOS_Package()) m_packItemCode = store->Convert_IOS(m_packItemCode);
  // The callback can run after this popup is gone; the Ref lets it test for that before calling
  // Buy.
  engine::Ref<Popup_DailyCheck_Prize> self(this);
  PopupManager::instance()->Initiate_SimplePopup(ItemManager::instance()->Get_ItemInfo(m_packItemCode), "simplepopup85", nullptr,
                                                 [self] { if (self) self->Buy(); }, "cash", {"", ""}, ResourceManager::ATLAS::Item_Dummy);
}

// Undoes the iOS conversion made in OnClick_Pack before looking the item up, because the purchase
// is started with the plain item's variable name.
void Popup_DailyCheck_Prize::Buy() {
  StoreManager* store = StoreManager::instance();
  int code = m_packItemCode;
  if (store->Is_IOS_Package()) code = store->Revert_IOS(code);
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
  // The purchase flow grants the pack through the store's pack granting when it succeeds.
  if (info) PurchaseManager::instance()->BuyProductID(info->m_strVariableName);
}

void Popup_DailyCheck_Prize::OnClick_Link() {
  if (m_prize->link == LINK::YARNBOWL) {
    // Without a main screen nothing is turned on, but the popup still closes below.
    if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->TurnOn_Yarnbowl();
  } else {
    DailyCheckManager::instance()->Reproduct()->Open_MileageShop();
  }
  Close();
}

void Popup_DailyCheck_Prize::OnClick_Chat() {
  if (m_infoChat) m_infoChat->SetActive(!m_infoChat->activeSelf());
}

void Popup_DailyCheck_Prize::OnClick_BigInfo() {
  if (m_lightBoxInfo) m_lightBoxInfo->SetActive(true);
}

}  // namespace game
