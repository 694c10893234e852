// One category tab of the today's-menu popup ("all", "Hot", "Ice" or "Season").
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {
class Text;
}

namespace game {

class UI_TodayMenu_CategoryButton : public engine::Component {
 public:
  static constexpr engine::Color kDefaultColor{0.518f, 0.413f, 0.325f, 1.0f};

  // Labels itself from its key.
  void OnEnable() override;
  // Switches the popup among its parents to this key and marks itself selected.
  void OnClick_Category();
  void ChangeColor_Select();
  void ChangeColor_Default();

  std::string m_context;
  engine::Ref<engine::Text> m_text;
};

}  // namespace game
