// The demo scene's behaviour: a tap counter, a slider readout, a status that turns "Ready" after two
// seconds, and a count of taps on a world sprite. Its objects are made by BuildDemoScene.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace demo {

class DemoScene : public engine::Component {
 public:
  engine::Ref<engine::Button> tapButton;
  engine::Ref<engine::Text> counterText;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> sliderText;
  engine::Ref<engine::Text> statusText;
  engine::Ref<engine::Text> worldTapsText;

  int taps() const { return taps_; }
  int worldTaps() const { return worldTaps_; }
  // Called by the world sprite's tap counter.
  void OnWorldTap();

  void Start() override;

 private:
  void ShowSlider(float value);
  int taps_ = 0;
  int worldTaps_ = 0;
};

}  // namespace demo
