// The slot views of the plant shelf on screen, whichever of the three plant shelves it shows.
#pragma once
#include "game/garden/UI_Harvest_Section.h"

namespace game {

class UI_Harvest_Section_Plant : public engine::Cloneable<UI_Harvest_Section_Plant, UI_Harvest_Section> {};

}  // namespace game
