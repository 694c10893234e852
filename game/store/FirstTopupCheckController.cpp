/*
 * Keeps the recorded reward days as comma-separated text in the save, and tells from them and the
 * owned item counts which rewards are still open. Buy_FirstItem gives the day 0 item, records the
 * day and raises a flag that Display_Event later spends on one popup. Init has to run before a day
 * is added: it loads the saved list, which Save_GeneralData overwrites whole.
 */
#include "game/store/FirstTopupCheckController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/data/TableReader.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreClock.h"

namespace game {

void FirstTopupCheckController::Init() {
  m_variableName = "TopUpReward_day";
  Set_DateList();
}

void FirstTopupCheckController::Set_DateList() {
  m_dates.clear();
  const std::string text = SaveManager::instance()->Get_GeneralInfo(m_key);
  if (text.empty()) return;
  for (const std::string& piece : TableReader::Split(text)) {
    auto day = TableReader::WholeNumber(piece);
    // The text is kept, not the number, since Add_Today compares text and Save_GeneralData joins
    // it. "12,0,x" leaves just "12".
    if (day && *day > 0) m_dates.push_back(piece);
    else engine::Log::Warning("FirstTopupCheckController: dropped the day \"" + piece + "\"");
  }
}

void FirstTopupCheckController::Save_GeneralData() const {
  std::string text;
  for (size_t i = 0; i < m_dates.size(); ++i) text += (i ? "," : "") + m_dates[i];
  SaveManager::instance()->Save_GeneralInfo(m_key, text);
}

int FirstTopupCheckController::Owned(int day) const {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(m_variableName + std::to_string(day));
  return info ? info->m_iItemCount : 0;
}

bool FirstTopupCheckController::Add_Today() {
  if (Owned(0) < 1) return false;
  const std::string today = std::to_string(StoreClock::Parse_Date(StoreClock::StoreNowText()));
  // A day counts once, however often this runs on it.
  if (std::find(m_dates.begin(), m_dates.end(), today) != m_dates.end()) return false;
  m_dates.push_back(today);
  Save_GeneralData();
  return true;
}

void FirstTopupCheckController::Buy_FirstItem() {
  if (Owned(0) > 0) return;
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(m_variableName + "0");
  if (!info) {
    engine::Log::Error("FirstTopupCheckController: no reward item for day 0");
    return;
  }
  ItemManager::instance()->Add_Item(info, 1);
  // Add_Today refuses while day 0 is not owned, so the item is added first.
  Add_Today();
  m_needEvent = true;
}

void FirstTopupCheckController::Display_Event() {
  const bool due = m_needEvent;
  // Cleared before the popup opens, so one purchase shows it once.
  m_needEvent = false;
  if (!due) return;
  engine::Recorder::Record("FirstTopupCheckController", "Display_Event");
  PopupManager::instance()->Display_FirstTopupPopup();
}

bool FirstTopupCheckController::CanDisplay() {
  m_canDisplay = false;
  for (int day = 0; day < m_maxCount; ++day)
    if (Owned(day) <= 0) m_canDisplay = true;
  return m_canDisplay;
}

bool FirstTopupCheckController::CanDisplay_Popup() {
  m_displayPopup = false;
  if (m_dates.empty()) return false;
  // Day 0 is left out here, unlike in CanDisplay.
  for (int day = 1; day < m_maxCount; ++day)
    if (Owned(day) <= 0) m_displayPopup = true;
  return m_displayPopup;
}

std::string FirstTopupCheckController::Ordinal(int count) {
  // Counts of 0, 1 and 4 or more all read as day 1.
  const int day = count == 2 || count == 3 ? count : 1;
  return TextFormat::Format(PopupManager::instance()->GetOutputContext("label_topup_day"), {static_cast<int64_t>(day)});
}

}  // namespace game
