// Shrinks an area's name on its plate to the plate's width, when the area first shows.
#pragma once

#include "engine/core/Component.h"

namespace game {

class AreaNameFit : public engine::Cloneable<AreaNameFit> {
 public:
  // The widest a name may stand, in world units, before it is drawn smaller.
  static constexpr float kMaxWidth = 2.6f;

  // Measured once, as the area first turns on: an area the player never swipes to measures nothing, and
  // the name is its size before its first frame is drawn.
  void OnEnable() override;

 private:
  bool fitted_ = false;
};

}  // namespace game
