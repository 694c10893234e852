// The test panel's fold-out tool that opens every feature the quests open.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Test_OpenAllArea : public engine::Component {
 public:
  void Start() override;
  void OnClick_Expend();
  void Set_Expend(bool isExpend);
  void OnClick_OpenAllArea();

  engine::Ref<engine::GameObject> m_imageParent;
  engine::Ref<engine::Text> m_title;
};

}  // namespace game
