// One button of a picker's category bar: main-coloured background when selected, white otherwise.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace game {

class SelectScroll_CategoryBtn : public engine::Cloneable<SelectScroll_CategoryBtn> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;
  void Set_Select(bool isSelect);
  // Bound to the button: the bar unselects all its buttons, then this one is selected.
  void OnClick_Button();

  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Image> m_icon;
};

}  // namespace game
