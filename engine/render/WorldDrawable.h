// Base of everything drawn in the world through the main camera (sprites, text meshes, skeletons,
// particles). Drawn after one another by sorting layer, then sorting order, then scene order.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Camera;
class Painter;

class WorldDrawable : public Component {
 public:
  WorldDrawable() = default;
  WorldDrawable(const WorldDrawable&) = default;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  virtual void Draw(Painter& painter, const Camera& camera) = 0;
};

}  // namespace engine
