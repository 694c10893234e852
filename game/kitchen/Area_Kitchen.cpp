#include "game/kitchen/Area_Kitchen.h"

#include "engine/core/Log.h"

namespace game {

void Area_Kitchen::Initialize_Recipe() {
  ++m_iRecipeRebuilds;
  engine::Log::Info("Area_Kitchen: recipe table rebuilt");
}

}  // namespace game
