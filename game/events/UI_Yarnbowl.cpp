/*
 * Runs the yarn bowl: items put in become gauge points, and a full gauge draws a prize from the
 * board. Add_Item_Scroll collects pending points in m_changeCost; OnClick_FillYarnbowl takes the
 * items, moves the points to the data controller and calls Recive_Item when the gauge is full;
 * End_Effect with an item code then shows the prize. The gauge and the board's slots are held by
 * the data controller, while the pending points live here until filled. OnEnable reads the day's
 * table before it repaints, as the prize texts and the item list come from it.
 */
#include "game/events/UI_Yarnbowl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/events/Item_UI_Yarnbowl.h"
#include "game/events/UI_YarnbowlPack.h"
#include "game/events/UI_Yarnbowl_Effect.h"
#include "game/events/UI_Yarnbowl_GettingEffect.h"
#include "game/events/UI_Yarnbowl_Gauge.h"
#include "game/events/UI_Yarnbowl_Howto.h"
#include "game/events/UI_Yarnbowl_Scroll.h"
#include "game/events/YarnbowlDataController.h"
#include "game/events/YarnbowlRules.h"
#include "engine/core/Recorder.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"
#include "game/widgets/BaseRecycleScrollRect.h"
#include "game/widgets/ScrollRectCell.h"

namespace game {

namespace {
// The result is used as an index, so it has to stay below n; an n of zero or less gives 0 instead
// of asking for an empty range.
int Roll(int n) { return n > 0 ? engine::Random::Range(0, n) : 0; }
std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }
}  // namespace

// A controller that is already assigned is kept; otherwise the one on the same object is used. It
// is loaded here, ahead of the gauge and slot queries.
void UI_Yarnbowl::Awake() {
  if (!m_dataController) m_dataController = GetComponent<YarnbowlDataController>();
  if (m_dataController) m_dataController->Load();
  if (m_table.FillValues().empty()) GetYarnBowlData();
}

// ---- the bowl ----

bool UI_Yarnbowl::Runs() {
  // Uses a table of its own, so it can be asked without a bowl screen and leaves an open screen's
  // table alone.
  YarnbowlTable table;
  table.Read(YarnbowlTable::Today());
  return table.Group(0) != nullptr;
}

void UI_Yarnbowl::GetYarnBowlData() {
  m_today = YarnbowlTable::Today();
  m_table.Read(m_today);
}

// Lets the queries below work even when they are called before the screen has read its table.
void UI_Yarnbowl::EnsureTable() {
  if (m_table.Empty()) GetYarnBowlData();
}

const RandomYarnbowlData* UI_Yarnbowl::Get_RandomItem_fromGroupItemList(int group, int& itemCode) {
  EnsureTable();
  // The pick uses the day remembered when the table was read, so table and pick agree even if
  // midnight passes in between.
  const YarnbowlTable::Pick pick = m_table.PickFor(group, m_today, Roll);
  itemCode = pick.itemCode;
  return pick.row;
}

const RandomYarnbowlData* UI_Yarnbowl::Get_Data(int group, int itemCode) {
  EnsureTable();
  return m_table.Get_Data(group, itemCode);
}

bool UI_Yarnbowl::Add_Item_Scroll(int itemCode) {
  PopupManager* popups = PopupManager::instance();
  const int saved = m_dataController ? m_dataController->CurrentCost() : 0;
  // The test looks at the total before the new unit. With 900 saved, 99 pending still passes
  // (999), while 100 pending is refused (1000). The last unit accepted may therefore carry the
  // total past 1000.
  if (saved + m_changeCost > m_maxCost - 1) {
    popups->Initiate_ToastPopup(popups->GetOutputContext("toast_0251"));
    return false;
  }
  const int fill = m_table.FillValue(itemCode);
  // The gauge moves only once the input has taken the unit, which keeps the pending points equal
  // to the units put in.
  if (!m_scroll || !m_scroll->Add_Item(itemCode, fill)) return false;
  Change_GaugeValue(fill);
  return true;
}

void UI_Yarnbowl::OnClick_FillYarnbowl() {
  if (!m_dataController) return;
  if (m_scroll) m_scroll->Disable_Scroll();
  // A gauge already full draws before anything new goes in, and the fill then only adds.
  const bool drawFirst = m_dataController->CurrentCost() >= m_maxCost;
  // A draw that fails returns here, before any item is taken or any point added.
  if (drawFirst && !Recive_Item()) return;
  ItemManager* items = ItemManager::instance();
  // Items leave the inventory at this point, not when they are put in, so closing the screen
  // without filling costs nothing.
  if (m_scroll)
    for (const auto& [code, units] : m_scroll->InputItemData()) items->Remove_Item(code, units);
  // The pending points move to the controller and are then zeroed, so a second press cannot add
  // them again. With 950 saved and 80 pending the gauge reaches 1030 and the branch below draws.
  m_dataController->Update_Cost(m_changeCost);
  m_changeCost = 0;
  if (m_gaugeUI) m_gaugeUI->Set_Gauge(m_dataController->CurrentCost());
  if (drawFirst) {
    End_Effect();
  } else if (m_dataController->CurrentCost() >= m_maxCost) {
    Recive_Item();
    // The draw has just lowered the cost, so the gauge is set a second time.
    if (m_gaugeUI) m_gaugeUI->Set_Gauge(m_dataController->CurrentCost());
    End_Effect();
  } else if (m_effect) {
    m_effect->Start_GoEffect();
  }
  if (m_scroll) {
    // Cleared only now, since the loop above needed the list to know what to remove.
    m_scroll->Celar_InputItemData();
    m_scroll->gameObject()->SetActive(false);
    if (m_dataController->CurrentCost() >= m_maxCost) m_scroll->TurnOn_Button();
  }
  // Rebuilds the list, so items used up by this fill drop out of it.
  Set_Inven();
}

// Picks the winner, empties the gauge, hands over the prize and closes the slot, in that order. It
// returns false with the gauge untouched when there is nothing to draw, and does not check itself
// that the gauge is full.
bool UI_Yarnbowl::Recive_Item() {
  if (!m_dataController) return false;
  EnsureTable();
  auto candidatesNow = [this] {
    std::vector<int> slots;
    for (int s = 0; s < YarnbowlRules::kSlotCount; ++s)
      if (m_dataController->CanRecive_fromSlot(s)) slots.push_back(s);
    return slots;
  };
  std::vector<int> full = candidatesNow();
  // An empty board is reset once and asked again; if it is still empty the draw is given up.
  if (full.empty()) {
    if (m_packUI) m_packUI->Reset_PackItems();
    full = candidatesNow();
    if (full.empty()) {
      engine::Log::Error("Yarnbowl: the board has no prize to draw");
      return false;
    }
  }
  // The slot number is also the table group its prize belongs to. A missing row counts as 0.
  auto countOf = [this](int slot) {
    const RandomYarnbowlData* row = Get_Data(slot, m_dataController->GetItemCode_fromSlot(slot));
    return row ? YarnbowlRules::Amount(row->count) : 0;
  };
  std::vector<int> reelCodes, reelCounts;
  for (int slot : YarnbowlRules::Reel(full, Roll)) {
    reelCodes.push_back(m_dataController->GetItemCode_fromSlot(slot));
    reelCounts.push_back(countOf(slot));
  }
  std::vector<int> candidates = full;
  // Slots are gathered in rising order, so slot 0, the grand prize, can only be in front. It is
  // struck out when the roll reaches kGrandPrizeStays, otherwise it competes on equal terms. With
  // no other slot left it stays, so the list is not emptied.
  if (candidates.size() >= 2 && candidates.front() == 0 && Roll(100) >= YarnbowlRules::kGrandPrizeStays)
    candidates.erase(candidates.begin());
  const int winner = candidates[static_cast<size_t>(Roll(static_cast<int>(candidates.size())))];
  const int code = m_dataController->GetItemCode_fromSlot(winner);
  const int count = countOf(winner);
  // The reel was filled before the winner was known, so the winner is written over its prize
  // place; what the reel shows then matches what is won.
  reelCodes[YarnbowlRules::kReelPrize] = code;
  reelCounts[YarnbowlRules::kReelPrize] = count;

  // The old cost is read before the gauge goes to zero, because AfterDraw works out from it what
  // is carried over.
  const int old = m_dataController->CurrentCost();
  m_dataController->Update_Cost(-old);
  if (const int carry = YarnbowlRules::AfterDraw(old); carry > 0) m_dataController->Update_Cost(carry);

  PopupManager* popups = PopupManager::instance();
  engine::Ref<UI_Yarnbowl> self(this);
  // This counts full, not candidates: striking out the grand prize can leave one candidate while
  // the board still has two prizes. Add_Item runs only when Pack_DollItem returns false.
  if (full.size() == 1 || !popups->RandomEffect()) {
    // The last prize of the board (or no reel to show it): granted at once, shown by the getting effect.
    if (!StoreManager::instance()->Pack_DollItem(code)) ItemManager::instance()->Add_Item(code, count);
    if (m_gettingEffect) {
      m_gettingEffect->Start_Effect(reelCodes, code, code, [self](int won) {
        if (self) self->End_Effect(won);
      });
    } else {
      End_Effect(code);
    }
    if (full.size() == 1) popups->Initiate_ToastPopup(popups->GetOutputContext("system_0411"));
  } else {
    // The reel grants its prize the moment it starts, so a quit while it turns loses nothing.
    popups->Init_RandomRoullet_dollDeco(reelCodes, reelCounts, [self](int won) {
      if (self) self->End_Effect(won);
    });
  }
  // Comes after the codes have been read from the slots, and before Check_Reset, which asks the
  // controller which slots are still open.
  m_dataController->Recive_Item(winner);
  engine::Log::Info("Yarnbowl: slot " + std::to_string(winner) + " won, " + std::to_string(count) + " of " +
                    std::to_string(code));
  Check_Reset();
  return true;
}

// One open slot is enough to keep the board; it is reset when none is left.
void UI_Yarnbowl::Check_Reset() {
  if (!m_dataController) return;
  for (bool still : m_dataController->CanRecive_YanrbowlPackList())
    if (still) return;
  if (m_packUI) m_packUI->Reset_PackItems();
}

// Unlike Save_ItemSlots this also raises the slot's flag. Both values are set before the save, so
// they are written together.
void UI_Yarnbowl::Refresh_ItemList_toSaveData(int slot, int itemCode) {
  if (!m_dataController) return;
  m_dataController->Set_Slot(slot, itemCode);
  m_dataController->Set_Flag(slot, true);
  m_dataController->Refresh_SaveData();
}

void UI_Yarnbowl::Save_ItemSlots(int slot, int itemCode) {
  if (!m_dataController) return;
  m_dataController->Set_Slot(slot, itemCode);
  m_dataController->Refresh_SaveData();
}

// ---- the screen ----

void UI_Yarnbowl::OnEnable() {
  // Read on every opening, even if a table is already there, as the day may have changed since the
  // last one.
  GetYarnBowlData();
  if (!m_table.Group(0)) {
    engine::Log::Info("Yarnbowl: no grand prize today; the bowl stays closed");
    gameObject()->SetActive(false);
    return;
  }
  // Units left in the input at the last closing are forgotten together with their points; they
  // were not taken from the inventory.
  m_changeCost = 0;
  int grand = -1;
  Get_RandomItem_fromGroupItemList(0, grand);
  const ItemManager::ItemInfo* prize = ItemManager::instance()->Get_ItemInfo(grand);
  if (prize && prize->m_strVariableName == "back_a_3") {
    if (m_background) m_background->color = engine::Color{0.815f, 0.945f, 1.0f, 0.8f};
    for (size_t i = 0; i < m_edge.size() && i < 2; ++i)
      if (m_edge[i]) m_edge[i]->color = engine::Color{0.619f, 0.607f, 0.89f, 1.0f};
  }
  // A slot 0 that holds something other than today's grand prize means the board was made for
  // another one. The reset must precede the pack's Refresh so that the new board is drawn.
  if (m_dataController && grand != m_dataController->GetItemCode_fromSlot(0) && m_packUI) m_packUI->Reset_PackItems();
  if (m_packUI) m_packUI->Refresh();
  Set_Text();
  Set_Inven();
  if (m_gaugeUI && m_dataController) m_gaugeUI->Init_Gauge(m_dataController->CurrentCost(), m_maxCost);
  if (m_effect) {
    if (!m_effect->gameObject()->activeSelf()) m_effect->gameObject()->SetActive(true);
    m_effect->End_RemainEffect();
    m_effect->Clear_EffectObjects();
  }
  if (m_scroll) {
    m_scroll->Celar_InputItemData();
    m_scroll->gameObject()->SetActive(false);
    // A gauge that is already full can draw without new items, so the button is turned on at once.
    if (m_dataController && m_dataController->CurrentCost() >= m_maxCost) m_scroll->TurnOn_Button();
  }
  // Analytics record nothing on this build; the recorder keeps what was asked.
  engine::Recorder::Record("AnalyticsManager", "Analytics", "act_open_grandmasyarnbowl");
}

void UI_Yarnbowl::OnDisable() {
  if (m_scroll && m_scroll->m_isClose) m_scroll->gameObject()->SetActive(false);
}

void UI_Yarnbowl::Update() {
  PopupManager* popups = PopupManager::instance();
  // The key is left alone while a popup or the store is open. Otherwise the first press closes the
  // how-to page and the next one the bowl.
  if (!popups->BackKeyUp()) return;
  if (!popups->IsTurnOff_All() || !StoreManager::instance()->IsTurnOff_All()) return;
  // The key is the bowl's: the quit question must not follow the closing.
  popups->Take_BackKey();
  if (m_howto && m_howto->gameObject()->activeSelf()) m_howto->gameObject()->SetActive(false);
  else gameObject()->SetActive(false);
}

void UI_Yarnbowl::OnClick_Back() { gameObject()->SetActive(false); }
void UI_Yarnbowl::OnClick_Howto() {
  if (m_howto) m_howto->gameObject()->SetActive(true);
}
void UI_Yarnbowl::Open_PackUI() {
  if (m_packUI) m_packUI->gameObject()->SetActive(true);
}
void UI_Yarnbowl::Start_Effect_Remain() {
  if (m_effect) m_effect->Start_RemainEffect();
}
void UI_Yarnbowl::End_Effect() {
  if (m_effect) m_effect->End_RemainEffect();
}

// Only shows the prize, which was granted in Recive_Item; calling it grants nothing. An unknown
// code leaves the name in the title empty.
void UI_Yarnbowl::End_Effect(int itemCode) {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  const std::string title = TextFormat::Format(Word("system_0194"), {info ? info->m_strKorName : std::string()});
  PopupManager::instance()->Initiate_GettingPopup(title, "", itemCode, PopupNotice::POPUP_TYPE::NORMAL);
  Open_PackUI();
}

void UI_Yarnbowl::Change_GaugeValue(int amount) {
  m_changeCost += amount;
  if (m_gaugeUI) m_gaugeUI->Change_Gauge(amount, m_changeCost);
}

void UI_Yarnbowl::Set_Text() {
  if (m_title) m_title->text = Word("system_0353");
  if (m_chooseText) m_chooseText->text = Word("system_0356");
  if (m_buttonText) m_buttonText->text = Word("system_0354");
  if (m_warningText) m_warningText->text = Word("system_0355");
  if (m_noItemsText) m_noItemsText->text = Word("toast_0234");
  if (m_dateText) m_dateText->text = Get_CurrentSeasonEndDay();
  int grand = -1;
  Get_RandomItem_fromGroupItemList(0, grand);
  const ItemManager::ItemInfo* prize = ItemManager::instance()->Get_ItemInfo(grand);
  if (m_subTitle) m_subTitle->text = Word("system_0361") + "\n" + (prize ? prize->m_strKorName : std::string());
}

// Gives an empty text when group 0 has no prize for the day.
std::string UI_Yarnbowl::Get_CurrentSeasonEndDay() {
  int grand = -1;
  const RandomYarnbowlData* row = Get_RandomItem_fromGroupItemList(0, grand);
  return row ? YarnbowlRules::EndDayText(row->sesson) : "";
}

bool UI_Yarnbowl::AddInven(int itemCode) {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!info || info->m_iItemCount < 1) return false;
  m_itemCodeList.push_back(itemCode);
  return true;
}

// The notice is hidden first and shown again only if no owned item with a fill value was found.
void UI_Yarnbowl::Set_Inven() {
  if (m_noItemsText) m_noItemsText->gameObject()->SetActive(false);
  Clear_Inven();
  for (const auto& [code, row] : m_table.FillValues()) AddInven(code);
  if (m_noItemsText && m_itemCodeList.empty()) m_noItemsText->gameObject()->SetActive(true);
  RefreshSlot();
}

void UI_Yarnbowl::RefreshSlot() {
  // A hidden screen skips the reload; OnEnable calls Set_Inven again at the next opening.
  if (!gameObject()->activeInHierarchy() || !m_scrollRect) return;
  // The list must know its data provider before it reloads, since the cell count and contents come
  // from this class.
  m_scrollRect->DoAwake(this);
  m_scrollRect->ClearCache();
  m_scrollRect->ReloadData();
}

int UI_Yarnbowl::GetCellCount() { return static_cast<int>(m_itemCodeList.size()); }

// Cells are reused for other rows, so owner, item, count and scale are set again each time.
void UI_Yarnbowl::SetCell(engine::RectTransform* cell, int index) {
  if (!cell || index < 0 || index >= GetCellCount()) return;
  auto* entry = cell->gameObject()->GetComponent<Item_UI_Yarnbowl>();
  if (!entry) return;
  const int code = m_itemCodeList[static_cast<size_t>(index)];
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
  entry->m_yarnbowl = this;
  entry->Init_Item(m_scrollRect.get(), code, m_table.FillValue(code), info ? info->m_iItemCount : 0, false);
  cell->setLocalScale({1.0f, 1.0f, 1.0f});
}

// Updates the counts in the existing cells without rebuilding the list. Units in the input still
// belong to the inventory, so they are subtracted here: 5 owned with 2 put in shows 3.
void UI_Yarnbowl::Refresh_Items() {
  if (!m_scrollRect) return;
  for (const ScrollRectCell& cell : m_scrollRect->AllCells()) {
    if (!cell.Item) continue;
    auto* entry = cell.Item->GetComponent<Item_UI_Yarnbowl>();
    if (!entry) continue;
    const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(entry->ITEM_CODE());
    const int owned = info ? info->m_iItemCount : 0;
    entry->Refresh_Inven(owned - (m_scroll ? m_scroll->Units(entry->ITEM_CODE()) : 0));
  }
}

}  // namespace game
