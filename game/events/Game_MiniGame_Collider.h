// Marks one hit box of the runner's doll; the box is its object's "Player" collider.
#pragma once
#include "engine/core/Component.h"

namespace game {

class Game_MiniGame_Collider : public engine::Cloneable<Game_MiniGame_Collider> {};

}  // namespace game
