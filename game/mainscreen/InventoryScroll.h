// Stand-in until the bag is built; then rewritten: the bag's list, which the item info popup inside it asks
// for its first listed item and tells to close its popup.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Recorder.h"

namespace game {

class InventoryScroll : public engine::Component {
 public:
  // filled in by the bag work
  int Get_FirstSlotCode() const { return m_firstSlotCode; }
  // filled in by the bag work
  void Set_PopupAnim(bool _isOpen) { engine::Recorder::Record("InventoryScroll", "Set_PopupAnim", _isOpen ? "True" : "False"); }

  int m_firstSlotCode = -1;
};

}  // namespace game
