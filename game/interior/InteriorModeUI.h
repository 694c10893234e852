// The screen over the hall while it is decorated: keep the layout (through the buy list), clear the
// halls, stop decorating (also the back key), the interior shops, the middle line the floating menus flip at, and the veil
// that holds taps off while the mode switches.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class InteriorBuyList;
class InteriorShopController;

class InteriorModeUI : public engine::Cloneable<InteriorModeUI> {
 public:
  // Builds the hidden screen under the registry; its reset button, middle line and veil go to the
  // interior manager.
  static InteriorModeUI* Layout(engine::GameObject* registry);

  // Binds the buttons the layout made.
  void Start() override;
  // Enters the edit mode (nothing while it is on) and shows the screen with the item shop.
  void Open();
  // Opens the buy list, which keeps the layout once what stands in the hall is paid for.
  void OnClick_Keep();
  // Asks whether to stop; stopping drops what was not kept.
  void OnClick_Leave();
  // Leaves without keeping: the designs go back to the kept ones.
  void Close();

  engine::Ref<engine::GameObject> m_panel;
  engine::Ref<engine::GameObject> m_btnKeep;
  engine::Ref<engine::GameObject> m_btnReset;
  engine::Ref<engine::GameObject> m_btnLeave;
  engine::Ref<engine::GameObject> m_middleLine;
  engine::Ref<engine::GameObject> m_veil;
  engine::Ref<InteriorBuyList> m_buyList;
  engine::Ref<InteriorShopController> m_shops;
};

}  // namespace game
