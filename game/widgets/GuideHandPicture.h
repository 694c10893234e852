// The drawn pointing hand the guides show (the tutorials' strokes, the roasting pot's stirring circle).
#pragma once

namespace engine {
class Image;
}  // namespace engine

namespace game {

class GuideHandPicture {
 public:
  // Puts the hand picture on the image with its fingertip at the image's place, and hides the plain
  // fingertip disc drawn over it (none: no disc); false, everything kept as it was, when the picture is missing.
  static bool Dress(engine::Image* hand, engine::Image* disc = nullptr);
};

}  // namespace game
