// The close switch beside a seat of the hall in view: closes an empty seat to arrivals or opens a
// closed one. Hidden until the seat-closing tutorial has been played and while a customer sits.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Slider;
}

namespace game {

class Hall_Customer;

class Hall_CloseSwitch : public engine::Component {
 public:
  // Follows the seat: shown off for an empty seat, shown on for a closed one, hidden otherwise.
  void Init_Switch(int seat);
  // The player flips the switch.
  void OnClick_Lock();
  void Set_SwitchEnable(bool shown, bool on);

  engine::Ref<engine::Slider> m_slider;
  int m_index = -1;
  engine::Ref<Hall_Customer> m_customer;
};

}  // namespace game
