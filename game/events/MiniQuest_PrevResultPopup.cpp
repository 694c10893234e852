/*
 * Shows the shared result of an ended theme once the back end has answered. Try_Initialize checks
 * whether there is something to show, asks for the theme's record and fills the fixed texts
 * without activating the popup; Check_CanPrevResult then fills in the counts and activates it.
 * Disabling the popup hands control back through the stored callback.
 */
#include "game/events/MiniQuest_PrevResultPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SharingManager.h"
#include "game/core/TextFormat.h"
#include "game/events/MiniQuestController.h"
#include "game/events/MiniQuestServer.h"
#include "game/popup/PopupManager.h"

namespace game {

// True means that the record was asked for, not that the popup is visible. On false, end is
// neither stored nor called, so the caller has to go on by itself.
bool MiniQuest_PrevResultPopup::Try_Initialize(const Database_MiniQuest::ThemeData* theme, EndFunc end) {
  MiniQuestController* mini = MiniQuestController::instance();
  if (!theme || !mini->Can_Display_Prev(theme->m_code)) return false;
  // A player who served none of that theme's teas (a newcomer) has no result of it to be shown.
  if (mini->Get_TotalTeaCount(theme->m_code) < 1) return false;
  m_eventItemCode = theme->m_themeItem1;
  // The answer comes on a later frame, after m_endFunc is set below, and the popup may be gone by
  // then, hence the Ref.
  engine::Ref<MiniQuest_PrevResultPopup> self(this);
  mini->Server().Get_MiniQuestEvent(theme->m_code, [self](const std::string& key, int count, int goal) {
    if (self) self->Check_CanPrevResult(key, count, goal);
  });
  PopupManager* popups = PopupManager::instance();
  if (m_shareText) m_shareText->text = popups->GetOutputContext("toast_0062");
  if (m_icon)
    m_icon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, MiniQuestController::ThemeIcon(m_eventItemCode));
  if (m_themeName) m_themeName->text = popups->GetOutputContext(theme->m_titleCode);
  if (m_title_ribbon) m_title_ribbon->text = popups->GetOutputContext("system_0626");
  if (m_ribbonImage) m_ribbonImage->color = Constant::Convert_HexToColor(theme->m_colorCode);
  m_endFunc = std::move(end);
  return true;
}

void MiniQuest_PrevResultPopup::Check_CanPrevResult(const std::string& key, int count, int goal) {
  // A failed read arrives as -1, -1: the popup is not opened and the flag below is not saved.
  if (count < 0 || goal < 0) return;
  gameObject()->SetActive(true);
  PopupManager* popups = PopupManager::instance();
  if (m_title) m_title->text = TextFormat::Format(popups->GetOutputContext("system_0621"), {static_cast<int64_t>(count)});
  if (m_context)
    m_context->text = TextFormat::Format(popups->GetOutputContext("system_0622"),
                                         {static_cast<int64_t>(MiniQuestController::instance()->Get_TotalTeaCount(key))});
  SaveManager::instance()->Save_GeneralInfo(MiniQuestController::m_displayPrev + key, "True");
}

void MiniQuest_PrevResultPopup::OnClick_Sharing() {
  SharingManager::instance()->shareImageWithText(PopupManager::instance()->GetOutputContext("toast_0235"),
                                                 PopupManager::instance()->GetOutputContext("toast_0236"));
}

void MiniQuest_PrevResultPopup::OnDisable() {
  if (m_endFunc) {
    // Moved out and cleared before the call, so end runs once and a new callback it may store
    // through Try_Initialize is not wiped.
    EndFunc end = std::move(m_endFunc);
    m_endFunc = nullptr;
    end();
  }
}

}  // namespace game
