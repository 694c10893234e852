/*
 * Connects the demo's widgets to its counters and readouts. Start attaches the listeners and
 * launches a coroutine that changes the status later, while world taps arrive from outside through
 * OnWorldTap.
 */
#include "tests/gallery/demo/DemoScene.h"

#include <cstdio>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace demo {

namespace {
engine::Routine BecomeReady(engine::Ref<engine::Text> status) {
  co_await engine::WaitSeconds(2.0);
  // Tested after the wait, as the text may have gone in the meantime.
  if (status) status->text = "Ready";
}
}  // namespace

void DemoScene::Start() {
  if (tapButton) {
    tapButton->onClick.AddListener([this] {
      ++taps_;
      if (counterText) counterText->text = "Taps: " + std::to_string(taps_);
    });
  }
  if (slider) {
    slider->onValueChanged.AddListener([this](float v) { ShowSlider(v); });
    // Shows the starting value, before any change has been made.
    ShowSlider(slider->value());
  }
  StartCoroutine(BecomeReady(statusText), "BecomeReady");
}

void DemoScene::OnWorldTap() {
  ++worldTaps_;
  if (worldTapsText) worldTapsText->text = "World taps: " + std::to_string(worldTaps_);
}

void DemoScene::ShowSlider(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "Value: %.2f", static_cast<double>(value));
  if (sliderText) sliderText->text = buf;
}

}  // namespace demo
