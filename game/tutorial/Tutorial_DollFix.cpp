#include "game/tutorial/Tutorial_DollFix.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {
engine::GameObject* Repair(const char* name) { return Tutorial_AreaPieces::Named("UI_Doll", name); }
}  // namespace

void Tutorial_DollFix::Tuto(int stage) {
  HideAll();
  if (stage >= 1 && stage <= 6) Frame(m_doll.get(), Repair("Doll"));
  switch (stage) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 8: break;
    case 3: Frame(m_items.get(), Repair("DurabilityBar")); break;
    case 5: Frame(m_thread.get(), Repair("ThreadSlot")); break;
    case 6: Frame(m_cotton.get(), Repair("CottonSlot")); break;
    case 7: Frame(m_finishFixDoll.get(), Repair("FixButton")); break;
    default: return;
  }
  Show(m_rightBox_Full.get());
}

}  // namespace game
