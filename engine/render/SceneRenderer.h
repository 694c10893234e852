// Draws one frame: the main camera's background, the world drawables in sorting order, then the canvases.
#pragma once
#include <vector>

namespace engine {

class Painter;
class WorldDrawable;

class SceneRenderer {
 public:
  static void Render(Painter& painter);
  // The active, enabled world drawables by sorting layer, then order, then scene order.
  static std::vector<WorldDrawable*> DrawablesInOrder();
};

}  // namespace engine
