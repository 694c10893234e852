// The spinning screen's count popup: a helper doll spins 1 to 999 items of the chosen soul and thread;
// it shows what the spin uses and gives, the doll's hit points after it and the time it takes.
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

class Area_Spinning;
class PopupSpinningUI_Add;
class PopupSpinningUI_AddDoll;
class PopupSpinning_SetCount;
class UI_Spinning;

class PopupSpinningUI : public engine::Component {
 public:
  // The open button beside the helper's button shows exactly while that one does.
  void Update() override;

  void Init(UI_Spinning* ui, Area_Spinning* area);
  // Shows the popup filled from the run on the screen.
  void Display();
  void Init_UI(float time, int count, int oolCode, int threadCode, const std::string& dollKey);
  void Refresh(int count);
  void Refresh_Button();
  void Init_CountUI(int count);
  void Init_RewardThread(int count);
  // Whether the helper can start on the count; the reason as a toast when not.
  bool Check_CanMake();
  bool Can_IncreaseItem(int count);
  bool Can_DecreaseItem(int count);
  // "hh:mm:ss", hours past 99 as they come; "00:00:00" for none.
  static std::string SetTimerText(float seconds);
  void Init_Button(bool active);
  void OnClick_SpinningCount();
  void OnClick_Back();
  bool IsShown() const;
  int Count() const;

  engine::Ref<UI_Spinning> m_ui;
  engine::Ref<Area_Spinning> m_area;
  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_timer;
  engine::Ref<engine::Image> m_button;
  engine::Ref<engine::Text> m_buttonText;
  engine::Ref<PopupSpinning_SetCount> m_setCount;
  engine::Ref<PopupSpinningUI_Add> m_thread;
  engine::Ref<PopupSpinningUI_Add> m_ool;
  engine::Ref<PopupSpinningUI_Add> m_rewardThread;
  engine::Ref<PopupSpinningUI_AddDoll> m_doll;
  // The popup's panel, and the screen's button that opens it.
  engine::Ref<engine::GameObject> m_panel;
  engine::Ref<engine::GameObject> m_openButton;
  engine::Ref<engine::GameObject> m_helperButton;

 private:
  // What the player has of the item for the spin: the owned ones and the pair the run holds already.
  int Available(int itemCode) const;
  bool m_canMake = false;
};

}  // namespace game
