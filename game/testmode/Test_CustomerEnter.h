// The test panel's fold-out switch for fast customers; kept in memory only and read by nothing.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Test_CustomerEnter : public engine::Component {
 public:
  bool FastMode() const { return m_isFast; }

  void Start() override;
  // Folds the tool in or out (the opposite of whether its title shows), then shows the switch.
  void OnClick_Expend();
  void Set_Expend(bool isExpend);
  void Set_On(bool isOn);
  void OnClick_OnOff();

  engine::Ref<engine::GameObject> m_imageParent;
  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::GameObject> m_on;
  engine::Ref<engine::GameObject> m_off;
  bool m_isFast = false;
};

}  // namespace game
