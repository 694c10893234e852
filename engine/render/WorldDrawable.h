// Base of everything drawn in the world through the main camera (sprites, text meshes, skeletons,
// particles). Drawn after one another by sorting layer, then sorting order, then scene order.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Camera;
class Painter;

class WorldDrawable : public Component {
 public:
  WorldDrawable();
  WorldDrawable(const WorldDrawable& o);
  WorldDrawable& operator=(const WorldDrawable&) = delete;
  ~WorldDrawable() override;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  virtual void Draw(Painter& painter, const Camera& camera) = 0;

  // Every drawable that exists, in no order: the renderer looks among these rather than asking
  // every object of the scene for its components.
  static const std::vector<WorldDrawable*>& Live();

 private:
  std::size_t liveIndex_ = 0;
};

}  // namespace engine
