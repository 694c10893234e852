// Stands in until the popup subsystem is built: what start-up and the back key ask of the popups.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"
#include "game/popup/NoticeItemInfo.h"
#include "game/popup/PopupNotice.h"

namespace engine {
class GameObject;
}

namespace game {

class SimplePopupController;

class PopupManager : public Singleton<PopupManager> {
 public:
  static constexpr const char* kTypeName = "PopupManager";

  using Click_Func = std::function<void()>;

  void Awake() override;

  // True when no simple popup is open, the dim backdrop is hidden and no how-to picture is shown.
  bool IsTurnOff_All() const;
  // Opens the simple popup of that code on top of those already open; gives true. The icon atlas
  // is named by text until the resource manager's atlas list exists.
  bool Initiate_SimplePopup(const std::string& code, Click_Func left, Click_Func right,
                            const std::string& iconAtlas, const std::string& priceType, int price,
                            const std::string& name);
  // The text of the code in the current language; the code itself until the output table is read.
  std::string GetOutputContext(const std::string& code) const;
  // Opens the reward popup for the item with that title, text and pictures; gives true. Recorded
  // in m_gettingPopups until the popup is built.
  bool Initiate_GettingPopup(const std::string& title, const std::string& textCode, int itemCode,
                             PopupNotice::POPUP_TYPE type, const std::vector<std::string>& imageNames);
  // The one-item form: the reward popup for that item with that title and text.
  bool Initiate_GettingPopup(const std::string& title, const std::string& textCode, int itemCode,
                             PopupNotice::POPUP_TYPE type) {
    return Initiate_GettingPopup(title, textCode, itemCode, type, {});
  }
  // Shows the dim backdrop and the how-to-play menu; counted until the menu is built.
  void OnClick_Tuto();
  int m_iTutoOpenCount = 0;
  // Fills the open reward popup's item list with the rows, in order.
  void Initiate_GettingPopup_SetItemList(const std::vector<NoticeItemInfo>& rows);

  // What one reward popup was opened with.
  struct GettingPopupCall {
    std::string title;
    std::string textCode;
    int itemCode = 0;
    PopupNotice::POPUP_TYPE type = PopupNotice::POPUP_TYPE::NORMAL;
    std::vector<std::string> imageNames;
    std::vector<NoticeItemInfo> rows;
  };
  std::vector<GettingPopupCall> m_gettingPopups;

  // Shows the text of the code (a plain text comes back unchanged) in the toast for 3 seconds,
  // whatever position and duration are passed; recorded in m_toasts until the toast is built.
  bool Initiate_ToastPopup(const std::string& text, float x = 0.0f, float y = 0.0f, float duration = 3.0f);
  std::vector<std::string> m_toasts;

  // What a tap on the dim backdrop does: unless m_cantTurnOff, shows the main screen again and
  // closes every open popup, the how-to picture and the backdrop itself.
  void OnClick_RightBox();

  // Switch the backdrop's tap off and on again.
  void TurnOffButton_RightBox() { m_isRightBoxButtonOn = false; }
  void TurnOnButton_RightBox() { m_isRightBoxButtonOn = true; }

  SimplePopupController* m_simplePopupController = nullptr;
  // The dim backdrop behind the popups and the how-to picture; none until the popups are laid out.
  engine::Ref<engine::GameObject> m_rightBox;
  engine::Ref<engine::GameObject> m_howTo;
  bool m_isRightBoxButtonOn = true;
  // The open popups may not be closed by the backdrop.
  bool m_cantTurnOff = false;
};

}  // namespace game
