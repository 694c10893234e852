// The small floating menu of a placed item in the edit mode: take it out of the hall, set it down,
// buy or sell it, and the lock switch. It stands above an item in the lower half of the hall and
// opens downward from one in the upper half.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/interior/ISwitchable.h"

namespace engine {
class GameObject;
}

namespace game {

class ButtonIngame;
class Item_Interior;
class LockSwitchIngame;

class InteriorMenu : public engine::Cloneable<InteriorMenu>, public ISwitchable {
 public:
  // The hidden menu under an item's object: "Cancle", "Buy", "Confirm" and "LockSwitch" in a row.
  static InteriorMenu* Layout(engine::GameObject* item);

  // Binds the three buttons and records their scale and its mirror.
  void Start() override;
  // Upper half of the screen: mirrored, so it opens downward, with its buttons kept upright.
  void Update() override;

  void Initialize(bool lock);
  // Puts the row of buttons that far above the item's centre (below it once mirrored).
  void Place(float below);
  void OnCancleClick();
  void OnConfirmClick();
  void OnBuyClick();
  void Switch(bool on) override;
  bool Get_Switcable() override;

  engine::Ref<ButtonIngame> m_btnCancle;
  engine::Ref<ButtonIngame> m_btnConfirm;
  engine::Ref<ButtonIngame> m_btnCancleBuy;
  engine::Ref<LockSwitchIngame> m_ingameSwitch;
  engine::Ref<Item_Interior> m_itemInterior;
  engine::Vector3 m_vBtnSizeOrigin{1.0f, 1.0f, 1.0f};
  engine::Vector3 m_vBtnReverseSize{1.0f, -1.0f, 1.0f};
  engine::Vector3 m_vSwitchSizeOrigin{1.0f, 1.0f, 1.0f};
  engine::Vector3 m_vSwitchReverseSize{1.0f, -1.0f, 1.0f};

 private:
  void Find_Item();
  void Scale_Buttons(bool mirrored);
  engine::Ref<engine::GameObject> m_row;
};

}  // namespace game
