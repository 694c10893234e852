/*
 * Maps the area a popup asks for to an AreaManager flag and switches there; a value without a case
 * falls back to the tea harvest.
 */
#include "game/hall/HallPopupHooks.h"

#include "game/hall/AreaManager.h"

namespace game {

void HallPopupHooks::Change_Area(Area area) {
  AreaManager::Area_Flag flag = AreaManager::Area_Flag::Tea_Harvest;
  switch (area) {
    case Area::TeaHarvest: flag = AreaManager::Area_Flag::Tea_Harvest; break;
    case Area::DollCreate: flag = AreaManager::Area_Flag::Doll_Create; break;
    case Area::DollSpinning: flag = AreaManager::Area_Flag::Doll_Spnning; break;
  }
  AreaManager::instance()->Change_Area(flag);
}

}  // namespace game
