// The ban popup: the game stops, and the player may quit or write to support. It cannot be closed.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;

class PopupBan : public engine::Component {
 public:
  // The popup over a dark full-screen blocker under parent, hidden.
  static PopupBan* Layout(engine::GameObject* parent);

  void Initialize();
  void Set_ButtonType(const std::string& left, const std::string& right);
  void OnLeftButtonClick();
  void OnRightButtonClick();
  void Click_RightBox() {}

  engine::Ref<engine::Text> m_textTitle;
  engine::Ref<engine::Text> m_textContent;
  engine::Ref<ButtonPopup> m_btnLeft;
  engine::Ref<ButtonPopup> m_btnRight;
};

}  // namespace game
