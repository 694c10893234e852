// The view of a drying tray: a mouldy tray's discard button offers the heal by ad beside the discard.
#pragma once
#include "game/garden/UI_Harvest_Slot.h"

namespace game {

class UI_Harvest_SlotDry : public engine::Cloneable<UI_Harvest_SlotDry, UI_Harvest_Slot> {
 public:
  void OnResetClick() override;
};

}  // namespace game
