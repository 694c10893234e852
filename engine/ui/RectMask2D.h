// Clips the children to this object's rectangle, with no graphic needed.
#pragma once
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Cloneable<RectMask2D> {};

}  // namespace engine
