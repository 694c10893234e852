// The account-removal confirmation: the red button runs only once the exact removal text is typed.
#pragma once
#include <string>

#include "game/popup/Popup_Typing.h"

namespace game {

class Popup_Typing_Remove : public Popup_Typing {
 public:
  using Popup_Typing::Init;
  void Init(Click_Func left, Click_Func right);
  // Bound to the field's change: matches on the exact characters, no trimming or case folding.
  void OnValueChange(const std::string& text);
  void Refresh_Buttons();
  void OnLeftButtonClick() override;
  void OnRightButtonClick() override;

  std::string m_needText;
  bool m_canClickBtn_r = false;
  bool m_bound = false;
};

}  // namespace game
