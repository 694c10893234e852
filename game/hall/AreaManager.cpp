#include "game/hall/AreaManager.h"

#include <bit>
#include <stdexcept>

namespace game {

Area* AreaManager::Get_Area(Area_Flag flag) const {
  const auto bits = static_cast<unsigned>(flag);
  if (bits == 0) throw std::out_of_range("AreaManager: no area for flag 0");
  const auto index = static_cast<size_t>(std::countr_zero(bits));
  if (index >= m_Area.size()) throw std::out_of_range("AreaManager: no area laid out for flag " + std::to_string(bits));
  return m_Area[index];
}

}  // namespace game
