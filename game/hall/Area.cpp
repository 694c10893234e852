#include "game/hall/Area.h"

#include "engine/core/GameObject.h"

namespace game {

bool Area::Is_EnableArea() const { return m_area_UI && m_area_UI->activeSelf(); }

}  // namespace game
