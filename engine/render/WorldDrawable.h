// Base of everything drawn in the world through the main camera (sprites, text meshes, skeletons,
// particles). Drawn after one another by sorting layer, then sorting order, then scene order.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Camera;
class Painter;

class WorldDrawable : public Component {
 public:
  WorldDrawable() = default;
  WorldDrawable(const WorldDrawable& o) = default;
  WorldDrawable& operator=(const WorldDrawable&) = delete;
  ~WorldDrawable() override;
  // A subclass that overrides these calls them first: they keep the drawable on the renderer's roster.
  void OnEnable() override;
  void OnDisable() override;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  virtual void Draw(Painter& painter, const Camera& camera) = 0;

  // The enabled drawables on active objects, in scene order: the renderer reads these rather than
  // asking every object of the scene for its components.
  static const std::vector<WorldDrawable*>& EnabledInSceneOrder();
};

}  // namespace engine
