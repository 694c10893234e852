// The calls these popups make into the popup manager, in one place: each uses the manager's own
// entry point when it has one and otherwise does the same steps on the manager's children, so the
// popups work with the manager as it grows.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/core/SaveManager.h"
#include "game/popup/NoticeItemInfo.h"
#include "game/popup/PopupNotice.h"

namespace engine {
class GameObject;
}

namespace game {

class PopupCalls {
 public:
  using Click_Func = std::function<void()>;

  // The text of an output code in the player's language; a text that is no code comes back unchanged.
  static std::string Text(const std::string& code);
  static void Toast(const std::string& text);
  // The dim blocker under the manager's popups.
  static void DisableRightBox();
  static void TurnOnButton_RightBox();
  static void TurnOffButton_RightBox();
  static void SetCantTurnOff(bool value);
  // Closes every popup the manager owns (the blocker's tap).
  static void CloseAll();
  // A simple popup of the table; the icon atlas by name ("Icon", "Banner").
  static void SimplePopup(const std::string& code, Click_Func left, Click_Func right, const std::string& atlas,
                          const std::string& content = "");
  static void GettingPopup(const std::string& title, const std::string& textCode, int itemCode,
                           PopupNotice::POPUP_TYPE type, const std::vector<std::string>& images);
  // The counts beside the items of the getting popup just opened.
  static void GettingPopup_SetCounts(const std::vector<int>& counts);
  static void GettingPopup_SetItemList(const std::vector<NoticeItemInfo>& rows);
  static void GettingPopup_Doll(const std::string& key, const std::string& title, const std::string& contextCode,
                                const SaveManager::SaveDollInfo& info, const std::string& name, bool special,
                                bool openBase, bool inputBox);
  static void Photo_Doll(const SaveManager::SaveDollInfo& info);
  static void Photo_Doll(int dollItemCode);
  static void Photo_Tea(int itemCode);
  static void GameTerms();
  static void TurnOff_FirstTopupPopup();
  // The manager's object: the popups it owns are its children.
  static engine::GameObject* ManagerObject();
};

}  // namespace game
