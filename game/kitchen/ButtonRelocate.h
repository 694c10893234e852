// The kitchen's relocate switch: a button that looks like a slider, handle yellow and label shown
// while the displays are in relocate mode.
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
class Image;
class Slider;
}  // namespace engine

namespace game {

class ButtonRelocate : public engine::Cloneable<ButtonRelocate, engine::Button> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;

  // On: yellow handle, slider at 1, label shown; off: light grey, 0, label hidden.
  void Set_Relocated(bool on);

  // Each found at first use when unset: the slider among the children, its handle picture under
  // "Handle Slide Area/Handle/HandleImage", the label object under its "Fill Area".
  engine::Ref<engine::Slider> m_slider;
  engine::Ref<engine::Image> m_buttonImage;
  engine::Ref<engine::GameObject> m_text;

 private:
  void Find_Parts();
};

}  // namespace game
