#include "game/tutorial/Tutorial_DollFix.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {
engine::GameObject* Repair(const char* name) { return Tutorial_AreaPieces::Named("UI_Doll", name); }
}  // namespace

void Tutorial_DollFix::Tuto(int stage) {
  HideAll();
  // The doll box: its add button until a doll is chosen.
  if (stage >= 1 && stage <= 6 && stage != 3) Frame(m_doll.get(), Repair("AddIcon"));
  switch (stage) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 8: break;
    // The wear shows under a chosen doll; without one the box it will show under.
    case 3:
      if (!Frame(m_items.get(), Repair("DurabilityBar"))) Frame(m_items.get(), Repair("AddIcon"));
      break;
    case 5: Frame(m_thread.get(), Repair("ThreadSlot")); break;
    case 6: Frame(m_cotton.get(), Repair("CottonSlot")); break;
    case 7: Frame(m_finishFixDoll.get(), Repair("FixButton")); break;
    default: return;
  }
  Show(m_rightBox_Full.get());
}

}  // namespace game
