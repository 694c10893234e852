// The garden's visible drying rack: seven trays, saved under the keys "41" to "47".
#pragma once
#include "game/garden/Harvest_Section.h"

namespace game {

class Harvest_Section_Dry : public engine::Cloneable<Harvest_Section_Dry, Harvest_Section> {};

}  // namespace game
