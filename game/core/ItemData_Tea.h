// A tea on its way to the tray: the tea's code and the code of the cup that holds it.
#pragma once
#include "game/core/ItemData.h"

namespace game {

class ItemData_Tea : public ItemData {
 public:
  ItemData_Tea(int itemCode, int cupCode) : ItemData(itemCode), m_iCupCode(cupCode) {}

  int CUPCODE() const { return m_iCupCode; }
  // Declared like a scene component's; nothing calls them on a plain value.
  void Start() {}
  void Update() {}

  int m_iCupCode = 0;
};

}  // namespace game
