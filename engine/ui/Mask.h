// Clips the children to the shape of this object's graphic; the graphic itself may stay hidden.
#pragma once
#include "engine/core/Component.h"

namespace engine {

class Mask : public Cloneable<Mask> {
 public:
  bool showMaskGraphic = true;
};

}  // namespace engine
