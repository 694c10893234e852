// The notice the quest manager shows at start: the running season's announcement, which the player
// may dismiss for good, or, for an account marked for removal, the one-button removal notice.
#pragma once
#include <string>

namespace game {

class SeasonNotice {
 public:
  // Shown with one button while the account is marked for removal.
  static constexpr const char* kRemovePopup = "simplepopup138";
  // The announcement of every season up to the first day of the season line.
  static constexpr const char* kFirstNotice = "simplepopup84";
  static constexpr int kLastFirstNoticeDay = 20210601;

  // The announcement's popup code of a season; "" for a season without one.
  static std::string PopupCode(const std::string& seasonCode);
  // The general key of the notice on that game day (yyyyMMdd); "" when there is none to show.
  static std::string NoticeKey(int gameDay, const std::string& seasonCode);

  // The removal notice, else nothing during a tutorial, else the season's announcement unless the
  // player dismissed it, else the first top-up popup when the store allows it.
  static void See_EventPopup();
  // The announcement's left button: the notice never shows again, then as Display_RemovePopup.
  static void NeverSeeAgain();
  // The announcement's right button: the removal notice, or the first top-up popup.
  static void Display_RemovePopup();

 private:
  static std::string CurrentKey();
  static void ShowRemoveNotice();
};

}  // namespace game
