// The mini-quest button of the hall's screen: the theme's first item, the time left (or "FINISH")
// and a badge while some quest can be claimed.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class NewIcon;

class Button_MiniQuest : public engine::Component {
 public:
  // The button on parent, hidden.
  static Button_MiniQuest* Layout(engine::GameObject* parent);

  void Initialize(std::function<void()> click, const std::string& themeItem);
  void Update() override;
  void Set_TimeText(double seconds);
  void Set_NewIcon(bool on);
  // "hh:mm:ss" with the hours unwrapped, or "FINISH" once no time is left.
  static std::string TimeText(double seconds, bool finish);

  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Button> m_button;
  engine::Ref<engine::Image> m_icon;
  engine::Ref<NewIcon> m_newIcon;
  engine::Ref<engine::Text> m_timeText;
  bool m_isInit = false;
};

}  // namespace game
