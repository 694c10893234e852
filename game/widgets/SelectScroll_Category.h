// A small bar of category buttons above a picker.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class SelectScroll_CategoryBtn;

class SelectScroll_Category : public engine::Cloneable<SelectScroll_Category> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;
  // Every button of the bar shown unselected.
  void Change_UnSelectButtons();

  std::vector<engine::Ref<SelectScroll_CategoryBtn>> m_btns;
};

}  // namespace game
