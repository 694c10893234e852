// Lays out the spinning screen's wheel (its disc, spokes, running doll and sound) and the fill gauge's
// picture beside it.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class SpinningGauge;
class UI_Spinning;

class SpinningWheelLayout {
 public:
  // The wheel's centre and its disc's side on the 1080 x 1920 canvas: clear above the area bar along the
  // bottom edge (its top stands 66 up) and below the helper's button row (its foot stands 405 up); the
  // wool jar shares the centre and the height.
  static constexpr float kCentreX = 480.0f;
  static constexpr float kCentreY = 238.0f;
  static constexpr float kSide = 310.0f;

  static void Build(UI_Spinning* screen, engine::GameObject* root, SpinningGauge* gauge);
};

}  // namespace game
