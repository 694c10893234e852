/*
 * Shows a seat's state on a slider: Init_Switch binds the seat's customer and sets the look, and a
 * click then closes or opens the seat through that customer.
 */
#include "game/hall/Hall_CloseSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/UI_Hall.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

void Hall_CloseSwitch::Init_Switch(int seat) {
  if (TutorialManager::instance()->Can_Start_Tuto(TutorialManager::STATE::seatclose)) {
    Set_SwitchEnable(false, false);
    return;
  }
  // The customer is looked up when the seat number changes, and a repeat for the same seat keeps
  // the binding. m_index starts at -1, so seat 0 is bound too.
  if (seat != m_index) {
    m_index = seat;
    UI_Hall* screen = gameObject()->GetComponentInParent<UI_Hall>(true);
    m_customer = screen ? screen->Get_Customer(seat) : nullptr;
  }
  if (!m_customer) {
    Set_SwitchEnable(false, false);
    return;
  }
  switch (m_customer->STATE()) {
    case Hall_Customer::State::Empty: Set_SwitchEnable(true, false); break;
    case Hall_Customer::State::CLOSE: Set_SwitchEnable(true, true); break;
    default: Set_SwitchEnable(false, false); break;
  }
}

void Hall_CloseSwitch::OnClick_Lock() {
  if (!m_customer) return;
  if (m_customer->STATE() == Hall_Customer::State::Empty) {
    if (m_slider) m_slider->setValue(1.0f);
    m_customer->Set_Close();
  } else if (m_customer->STATE() == Hall_Customer::State::CLOSE) {
    if (m_slider) m_slider->setValue(0.0f);
    m_customer->Set_Open();
  }
}

void Hall_CloseSwitch::Set_SwitchEnable(bool shown, bool on) {
  gameObject()->SetActive(shown);
  // Set without notice, so that following a seat does not fire the slider's listeners.
  if (m_slider) m_slider->SetValueWithoutNotify(on ? 1.0f : 0.0f);
}

}  // namespace game
