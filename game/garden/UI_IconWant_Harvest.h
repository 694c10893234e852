// The want bubble of a garden slot view: its fill and time text stay as the view last set them.
#pragma once
#include "game/garden/UI_IconWant.h"

namespace game {

class UI_IconWant_Harvest : public engine::Cloneable<UI_IconWant_Harvest, UI_IconWant> {
 public:
  // The slot view keeps the countdown in the garden's own form, so the bubble adds nothing per frame.
  void Update() override {}
};

}  // namespace game
