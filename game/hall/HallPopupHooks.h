// The hall's side of the popups' hooks: the area strip shows the area a walkthrough needs.
#pragma once
#include "game/popup/IPopupArea.h"

namespace game {

class HallPopupHooks final : public IPopupArea {
 public:
  void Change_Area(Area area) override;
};

}  // namespace game
