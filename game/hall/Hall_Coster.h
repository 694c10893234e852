// Stands in until the coasters are built: the coaster in front of a seat, which shows the dirty
// cup and the payment a customer left, a doll handed over, or the closed-seat sign.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Hall_Customer;

class Hall_Coster : public engine::Component {
 public:
  // Shows the dirty dishes.
  void Set_Dirty();
  // Takes the served cup, the dishes and the price the coaster pays when tapped.
  void Set_Coster(int cupCode, int dishesCode, int price);
  // Shows the doll the customer received: five part codes then five thread codes.
  void Set_Coster(const std::vector<int>& dollCodes);
  // Removes the doll shown.
  void Set_DollClean();
  // Shows the closed-seat sign.
  void Close_Seat();
  // Hides the coaster while a story scene uses the seat.
  void TurnOff_Coaster();

  engine::Ref<Hall_Customer> m_customer;
  bool m_isDirty = false;
  bool m_isClosed = false;
  bool m_isOn = true;
  int m_iCupCode = -1;
  int m_iDishesCode = -1;
  int m_iPrice = 0;
  std::vector<int> m_dollCodes;
};

}  // namespace game
