// The slot views of the drying rack.
#pragma once
#include "game/garden/UI_Harvest_Section.h"

namespace game {

class UI_Harvest_Section_Dry : public engine::Cloneable<UI_Harvest_Section_Dry, UI_Harvest_Section> {
 public:
  void Update() override {}
};

}  // namespace game
