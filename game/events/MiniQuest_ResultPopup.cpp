/*
 * Shows a theme's result at most once for each stored day. Initialize asks Can_Display before it
 * touches the view, so a refused call leaves the popup as it was. Asking also spends the day's
 * showing, so a caller that tests Can_Display beforehand would keep Initialize from showing
 * anything.
 */
#include "game/events/MiniQuest_ResultPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/core/SharingManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/events/MiniQuestController.h"
#include "game/events/MiniQuest_ThemeItemSlot.h"
#include "game/popup/PopupManager.h"

namespace game {

bool MiniQuest_ResultPopup::Can_Display(const std::string& themeKey, const std::string& date) {
  SaveManager* save = SaveManager::instance();
  // One date is kept per theme and compared for equality only: theme "A" uses the key
  // "A_EventPopup", and any different date, even an earlier one, allows a new showing.
  if (save->Get_GeneralInfo(themeKey + m_saveDateCode) == date) return false;
  save->Save_GeneralInfo(themeKey + m_saveDateCode, date);
  return true;
}

void MiniQuest_ResultPopup::Initialize(const Database_MiniQuest::ThemeData& theme, int sharedTotal) {
  // The device's UTC day, not the game's day.
  const std::string date = TextFormat::FormatDate(TimeManager::Get_LocalTime_By_DateTime(), "yyMMdd");
  if (!Can_Display(theme.m_code, date)) return;
  gameObject()->SetActive(true);
  PopupManager* popups = PopupManager::instance();
  if (m_shareText) m_shareText->text = popups->GetOutputContext("toast_0062");
  const std::string items[] = {theme.m_themeItem1, theme.m_themeItem2};
  // A theme has up to two items; an empty name hides its cell. The null action leaves the cells as
  // plain pictures, since their OnClick returns without one.
  for (size_t i = 0; i < m_themeItemSlots.size() && i < 2; ++i) {
    if (!m_themeItemSlots[i]) continue;
    if (items[i].empty()) m_themeItemSlots[i]->gameObject()->SetActive(false);
    else m_themeItemSlots[i]->Initialize(items[i], nullptr);
  }
  if (m_title) m_title->text = TextFormat::Format(popups->GetOutputContext("system_0621"), {static_cast<int64_t>(sharedTotal)});
  if (m_context)
    m_context->text = TextFormat::Format(popups->GetOutputContext("system_0622"),
                                         {static_cast<int64_t>(MiniQuestController::instance()->Get_TotalTeaCount())});
}

void MiniQuest_ResultPopup::OnClick_Sharing() {
  SharingManager::instance()->shareImageWithText(PopupManager::instance()->GetOutputContext("toast_0235"),
                                                 PopupManager::instance()->GetOutputContext("toast_0236"));
}

}  // namespace game
