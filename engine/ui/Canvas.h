// The root of a widget tree: draws its graphics in order and answers which are under a point.
// Canvas space is the logical 1080 x 1920 screen, origin lower left, so a widget's world position
// is its screen point.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class Graphic;
class Painter;
class Transform;

class Canvas : public Cloneable<Canvas> {
 public:
  // A root object with a canvas whose rectangle covers the logical screen.
  static GameObject* CreateRoot(std::string name, int sortingOrder = 0);
  // Draws every active canvas, by sorting order and then scene order, after drawBelow (the world).
  // What an opaque full-screen image hides is not walked: drawBelow is skipped when one shows.
  static void DrawAll(Painter& painter, const std::function<void()>& drawBelow = {});
  // Every graphic of the active canvases in drawing order (the last is on top).
  static std::vector<Graphic*> GraphicsInDrawOrder();
  // Graphics that are raycast targets and hit by the point, topmost first.
  static std::vector<Graphic*> RaycastGraphics(Vector2 screenPoint);

  int sortingOrder = 0;
  // A nested canvas with this on sorts by its own order instead of drawing with its parent.
  bool overrideSorting = false;

  // Draws by its own sorting order: a root canvas, or a nested one that overrides sorting.
  bool isRootCanvas() const;

  ~Canvas() override;

  void Awake() override;
  // An enabled canvas on an active object is on the roster the drawing and the raycasts read.
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Walker;
  static std::vector<Canvas*> SortedRoots();
};

}  // namespace engine
