/*
 * Counts the zero bits below a flag's set bit to find the area's slot, so a flag of 8 means slot
 * 3; a slot past the list or without an area counts as not shown.
 */
#include "game/hall/AreaStripRelease.h"

#include <bit>

#include "game/hall/Area.h"
#include "game/hall/AreaManager.h"

namespace game {

namespace {

bool AreaScreenShown(AreaManager::Area_Flag flag) {
  AreaManager* areas = AreaManager::instance();
  auto index = static_cast<size_t>(std::countr_zero(static_cast<unsigned>(flag)));
  if (index >= areas->m_Area.size() || !areas->m_Area[index]) return false;
  return areas->m_Area[index]->Is_EnableArea();
}

}  // namespace

void AreaStripRelease::Give_Back() {
  if (AreaScreenShown(AreaManager::Area_Flag::Tea_Roasting) || AreaScreenShown(AreaManager::Area_Flag::Doll_Spnning)) return;
  AreaManager::instance()->m_isMoveable = true;
}

}  // namespace game
