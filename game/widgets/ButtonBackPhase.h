// The back button of a how-to page: returns to the how-to-play menu, also on the back key.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class ButtonBackPhase : public engine::Cloneable<ButtonBackPhase> {
 public:
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;
  void OnClick();

  engine::Ref<engine::GameObject> m_currentObject;

 private:
  void BackToMenu();
};

}  // namespace game
