/*
 * Holds back the right button's action until the field contains a required word. Init resets the
 * state and shows the word as placeholder, each edit goes through OnValueChange to compare it, and
 * Refresh_Buttons turns the result into the button's look.
 */
#include "game/popup/Popup_Typing_Remove.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/popup/PopupCalls.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

void Popup_Typing_Remove::Init(Click_Func left, Click_Func right) {
  gameObject()->SetActive(true);
  m_funcLeftClick = std::move(left);
  m_funcRightClick = std::move(right);
  m_needText = PopupCalls::Text("system_9014");
  // Clearing the field without notification does not reach OnValueChange, so the flag has to be
  // reset by hand.
  m_canClickBtn_r = false;
  // Each opening asks for the word anew: a word left from an earlier opening would not count.
  m_inputField->SetTextWithoutNotify("");
  // The popup is reused, and a listener added on every opening would pile up; m_bound limits it to
  // one.
  if (!m_bound) {
    m_bound = true;
    m_inputField->onValueChanged.AddListener([this](const std::string& t) { OnValueChange(t); });
  }
  if (auto* placeholder = dynamic_cast<engine::Text*>(m_inputField->placeholder.get())) placeholder->text = m_needText;
  m_textTitle->text = PopupCalls::Text("system_9013");
  Refresh_Buttons();
}

// Compared afresh on each edit: the last matching character unlocks the button, and one character
// more locks it again.
void Popup_Typing_Remove::OnValueChange(const std::string& text) {
  m_canClickBtn_r = text == m_needText;
  Refresh_Buttons();
}

void Popup_Typing_Remove::Refresh_Buttons() {
  m_btnLeft->gameObject()->SetActive(true);
  m_btnRight->gameObject()->SetActive(true);
  m_btnLeft->Initiate(PopupCalls::Text("toast_0065"), "", "button_normal", "");
  m_btnRight->Initiate(PopupCalls::Text("system_9014"), "", m_canClickBtn_r ? "button_red" : "button_grey", "");
}

void Popup_Typing_Remove::OnLeftButtonClick() {
  if (m_funcLeftClick) m_funcLeftClick();
}

void Popup_Typing_Remove::OnRightButtonClick() {
  // The grey button still receives clicks, so the refusal happens here, with a toast as the
  // answer.
  if (!m_canClickBtn_r) {
    PopupCalls::Toast("toast_0284");
    return;
  }
  if (m_funcRightClick) m_funcRightClick();
}

}  // namespace game
