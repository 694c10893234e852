// The re-release panel a check-in popup may carry: the package on sale, its window and the buttons to
// its schedule and to the sale.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Popup_DailyCheck_Season : public engine::Component {
 public:
  static Popup_DailyCheck_Season* Layout(engine::GameObject* parent);

  void Init_Display();
  // yyyyMMdd as "yy.MM.dd".
  static std::string NumberToDate(int date);
  void OnClick_EventInfo();
  void OnClick_GoToEvent();

  engine::Ref<engine::Image> m_icon, m_backGround;
  engine::Ref<engine::Text> m_gotoSeeButtonText, m_dateEventText, m_dateText, m_nameText, m_warningText;
  engine::Ref<engine::GameObject> m_buttons;
};

}  // namespace game
