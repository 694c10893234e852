/*
 * Chooses which notice to open and remembers a dismissal. See_EventPopup checks account removal
 * first, then a running tutorial, then the key from CurrentKey, and turns to the first top-up
 * popup only when that key is empty. The same key names the popup and the saved general flag, so a
 * dismissal covers one announcement and the next season's appears again. The announcement's two
 * buttons come back through NeverSeeAgain and Display_RemovePopup.
 */
#include "game/quest/SeasonNotice.h"

#include <map>

#include "engine/core/Log.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/SimplePopupController.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/FirstTopupCheckController.h"
#include "game/store/StoreManager.h"

namespace game {

std::string SeasonNotice::PopupCode(const std::string& seasonCode) {
  static const std::map<std::string, std::string> kCodes = {
      {"SP_2105", "simplepopup79"},  {"SP_2312", "simplepopup176"}, {"SP_2401", "simplepopup178"},
      {"SP_2402", "simplepopup179"}, {"SP_2403", "simplepopup180"}, {"SP_2404", "simplepopup181"},
      {"SP_2405", "simplepopup182"}, {"SP_2406", "simplepopup184"}, {"SP_2407", "simplepopup185"},
      {"SP_2408", "simplepopup187"}, {"SP_2409", "simplepopup188"}, {"SP_2410", "simplepopup190"},
      {"SP_2411", "simplepopup191"}, {"SP_2412", "simplepopup193"}, {"SP_2501", "simplepopup194"},
      {"SP_2502", "simplepopup195"}, {"SP_2503", "simplepopup196"}, {"SP_2504", "simplepopup197"},
      {"SP_2505", "simplepopup199"}, {"SP_2506", "simplepopup200"}, {"SP_2507", "simplepopup201"},
      {"SP_2508", "simplepopup202"}, {"SP_2509", "simplepopup203"}, {"SP_2510", "simplepopup204"}};
  // A season missing from the table gives an empty key, which callers take as no announcement; a
  // new season needs its entry above to show one.
  auto found = kCodes.find(seasonCode);
  return found == kCodes.end() ? std::string() : found->second;
}

std::string SeasonNotice::NoticeKey(int gameDay, const std::string& seasonCode) {
  // The day is compared as a yyyyMMdd number and overrides the season: 20210601 gives
  // "simplepopup84" for any code, while 20210602 looks the code up, so "SP_2105" gives
  // "simplepopup79".
  if (gameDay <= kLastFirstNoticeDay) return kFirstNotice;
  return PopupCode(seasonCode);
}

std::string SeasonNotice::CurrentKey() {
  return NoticeKey(TimeManager::Get_GameToday(), SeasonPassManager::instance()->m_currentSeasonCode);
}

void SeasonNotice::ShowRemoveNotice() {
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_SimplePopup(kRemovePopup, nullptr, nullptr, ResourceManager::ATLAS::Icon, "", 0, "");
  // The controller is asked for after the popup is initiated, because the right box is switched
  // off on that popup.
  if (SimplePopupController* controller = popups->Controller()) controller->Set_UseRightBox(false);
}

void SeasonNotice::See_EventPopup() {
  if (ServerManager::instance()->Is_RemoveAccount()) {
    ShowRemoveNotice();
    return;
  }
  if (UIManager::instance()->m_UI_Tuto) return;
  const std::string key = CurrentKey();
  if (!key.empty()) {
    // A dismissed announcement ends the call here, without going on to the top-up popup.
    if (TextUtil::IsTrue(SaveManager::instance()->Get_GeneralInfo(key))) return;
    engine::Log::Info("SeasonNotice: " + key);
    PopupManager::instance()->Initiate_SimplePopup_long(key, [] { NeverSeeAgain(); }, [] { Display_RemovePopup(); },
                                                        ResourceManager::ATLAS::Banner, "", 0, "");
    return;
  }
  if (StoreManager::instance()->FirstTopChekcer().CanDisplay_Popup()) PopupManager::instance()->Display_FirstTopupPopup();
}

void SeasonNotice::NeverSeeAgain() {
  const std::string key = CurrentKey();
  // The flag is saved before the next popup is opened, under the key that See_EventPopup tests.
  if (!key.empty()) SaveManager::instance()->Save_GeneralFlag(key, true);
  Display_RemovePopup();
}

void SeasonNotice::Display_RemovePopup() {
  // Removal is checked again because the account's state may have changed while the announcement
  // was open.
  if (ServerManager::instance()->Is_RemoveAccount()) {
    ShowRemoveNotice();
    return;
  }
  if (StoreManager::instance()->FirstTopChekcer().CanDisplay_Popup()) PopupManager::instance()->Display_FirstTopupPopup();
}

}  // namespace game
