// The garden's visible plant shelf: a section that tells itself apart from the drying one.
#pragma once
#include "game/garden/Harvest_Section.h"

namespace game {

class Harvest_Section_Plant : public engine::Cloneable<Harvest_Section_Plant, Harvest_Section> {};

}  // namespace game
