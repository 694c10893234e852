// What the shared goal is, shown over the mini-quest popup when its gauge is tapped.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class MiniQuest_WarningPopup : public engine::Component {
 public:
  void Initalize();
  void OnDisable() override;

  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::GameObject> m_lightBox;
};

}  // namespace game
