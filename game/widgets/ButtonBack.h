// A screen's back button; it also answers the device's back key while it is shown.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class ButtonBack : public engine::Cloneable<ButtonBack> {
 public:
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;
  // Hides the screen, gives the area strip back, then resumes game time.
  void OnClick();

  engine::Ref<engine::GameObject> m_UIObject;

 private:
  // Lets the player swipe again unless a tutorial runs or the roasting or spinning screen is shown.
  static void GiveAreaStripBack();
};

}  // namespace game
