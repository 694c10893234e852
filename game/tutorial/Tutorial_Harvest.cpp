/*
 * Points the garden walkthrough at one step's target at a time: Tuto hides all pieces, looks the
 * target up by name in the UI_Harvest screen or the garden area, and frames it. A target that
 * isn't shown leaves just the right box.
 */
#include "game/tutorial/Tutorial_Harvest.h"

#include "engine/core/GameObject.h"
#include "game/hall/Area.h"
#include "game/hall/AreaManager.h"

namespace game {

namespace {
engine::GameObject* Garden(const char* name) { return Tutorial_AreaPieces::Named("UI_Harvest", name); }

// The pots stand in the garden area itself, before the camera.
engine::GameObject* Pots(const char* name) {
  Area* area = AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Tea_Harvest);
  return area ? Tutorial_AreaPieces::Named(area->gameObject(), name) : nullptr;
}
}  // namespace

void Tutorial_Harvest::Tuto(int stage) {
  HideAll();
  switch (stage) {
    case 0:
    case 1:
    case 9: break;
    case 2: Frame(m_pot.get(), Pots("Slot1")); break;
    // One frame spans whichever of the three tabs are shown.
    case 3: FrameAll(m_items.get(), {Garden("Tab1"), Garden("Tab2"), Garden("Tab3")}); break;
    case 4: Frame(m_wantWater.get(), Pots("Upper")); break;
    case 5: Frame(m_diedTree.get(), Pots("Lower")); break;
    case 6: Frame(m_dry.get(), Garden("Tab4")); break;
    case 7: Frame(m_lamp.get(), Garden("Lamp")); break;
    case 8: Frame(m_reset.get(), Garden("HowTo")); break;
    // A stage outside 0 to 9 leaves everything hidden, the right box too.
    default: return;
  }
  Show(m_rightBox_Full.get());
}

}  // namespace game
