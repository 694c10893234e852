#include "game/hall/Hall_Coster.h"

namespace game {

void Hall_Coster::Set_Dirty() {
  m_isDirty = true;
  m_isClosed = false;
}

void Hall_Coster::Set_Coster(int cupCode, int dishesCode, int price) {
  m_iCupCode = cupCode;
  m_iDishesCode = dishesCode;
  m_iPrice = price;
}

void Hall_Coster::Set_Coster(const std::vector<int>& dollCodes) { m_dollCodes = dollCodes; }

void Hall_Coster::Set_DollClean() { m_dollCodes.clear(); }

void Hall_Coster::Close_Seat() {
  m_isClosed = true;
  m_isDirty = false;
}

void Hall_Coster::TurnOff_Coaster() { m_isOn = false; }

}  // namespace game
