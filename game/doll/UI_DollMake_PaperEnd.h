// Sits on the doll-making screen's pattern picker and tells the screen when the picker closes.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class UI_DollMake;

class UI_DollMake_PaperEnd : public engine::Cloneable<UI_DollMake_PaperEnd> {
 public:
  using End_Func = std::function<void()>;

  void RemapReferences(const engine::CloneMap& map) override;
  // Stores the callback and the making screen above.
  void Init_EndEffect(End_Func func);
  // The picker's object hidden: the callback runs.
  void OnDisable() override;

  End_Func m_endFunc;
  engine::Ref<UI_DollMake> m_ui;
};

}  // namespace game
