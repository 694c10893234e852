// The view of a pot place: its discard button asks about what the pot holds, and offers the rest ad
// to a resting pot.
#pragma once
#include "game/garden/UI_Harvest_Slot.h"

namespace game {

class UI_Harvest_SlotPlant : public engine::Cloneable<UI_Harvest_SlotPlant, UI_Harvest_Slot> {
 public:
  void Init_HarvestSlot(float /*time*/) override {}
  void OnResetClick() override;
};

}  // namespace game
