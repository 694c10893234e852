// Paints a skeleton's visible attachments, back to front, as sprites or placeholders; shared by the
// world skeleton and the skeleton shown in the UI.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Sprite.h"

namespace engine {

class Painter;
class Skeleton;
struct Attachment;

class SkeletonPainter {
 public:
  // Where the skeleton lands on the screen: toScreen maps a point of the skeleton's space to a screen
  // point, pixelsPerUnit how many screen pixels one skeleton unit spans along x and y, rotation the
  // degrees the whole skeleton is turned by.
  struct Placement {
    std::function<Vector2(Vector2)> toScreen;
    Vector2 pixelsPerUnit{1.0f, 1.0f};
    float rotation = 0.0f;
    Color tint = Color::white();
  };

  void Draw(Painter& painter, const Skeleton& skeleton, const Placement& placement);

 private:
  // The atlas sprite for an attachment when the manifest has it; else a placeholder of its size.
  SpritePtr SpriteFor(const Attachment& attachment);
  // Keyed by what picks the picture, not by address: skins are rebuilt and skeletons swapped.
  std::map<std::string, SpritePtr, std::less<>> sprites_;
};

}  // namespace engine
