// Draws one frame: the main camera's background, the world drawables in sorting order, then the canvases.
#pragma once
#include <vector>

namespace engine {

class Camera;
class Painter;
class WorldDrawable;

class SceneRenderer {
 public:
  static void Render(Painter& painter);
  // The world alone as the camera sees it, on its background colour; no canvas.
  static void RenderWorld(Painter& painter, const Camera& camera);
  // The active, enabled world drawables by sorting layer, then order, then scene order.
  static std::vector<WorldDrawable*> DrawablesInOrder();
};

}  // namespace engine
