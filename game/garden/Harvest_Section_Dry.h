// The garden's visible drying rack: a section that tells itself apart from the plant one.
#pragma once
#include "game/garden/Harvest_Section.h"

namespace game {

class Harvest_Section_Dry : public engine::Cloneable<Harvest_Section_Dry, Harvest_Section> {};

}  // namespace game
