// The hint box of the bill popup: a tap spends a hint item (or offers the shop) to open one more
// line of the order.
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace game {

class Hall_BillPopupUI;

class ButtonHint : public engine::Button {
 public:
  void OnButtonClick();
  // Spends one hint, opens one line and saves the step.
  void open();
  // The currency shop at the hint item.
  void go_Shop();
  engine::Ref<Hall_BillPopupUI> m_billPopupUI;
};

}  // namespace game
