// The area navigation bar: a scrollable row of one button per area of the strip, showing which areas
// are open, which one is in view and where something new waits; the area manager drives it.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/hall/AreaManager.h"

namespace engine {
class AnimatorController;
class GameObject;
class Scrollbar;
}  // namespace engine

namespace game {

class NavigationButton;

class Navigation : public engine::Component {
 public:
  // The bar under parent: a horizontal scroll view holding one button per area in strip order.
  static Navigation* Layout(engine::GameObject* parent);
  // The state machine of the buttons' open look: one bool "isOpen".
  static std::shared_ptr<const engine::AnimatorController> OpenController();
  // Where the scroll bar stands for the button at index in a bar of count buttons: 0 for the first,
  // 1 for the last, even steps between; 0 when the bar has a single button.
  static float ScrollValue(int index, int count);

  void Awake() override;

  // Shows the area's button, unlocked (true) or locked (false).
  void Active_Button(AreaManager::Area_Flag _flag, bool _isActive);
  // Closes every button, then opens the area's one unless it already reads as open.
  void Change_ButtonState(AreaManager::Area_Flag _flag);
  void Set_AllButton_Close();
  // Shows the new marker on the area's button.
  void SetActive_NewIcon(AreaManager::Area_Flag _flag);
  // Scrolls the bar to the button at that index; nothing for an index past the last button.
  void Set_Value(int _index);
  // Whether the button lies wholly inside the bar's view.
  bool InView(const NavigationButton* button) const;
  // The first button of the area, or null.
  NavigationButton* Button(AreaManager::Area_Flag flag) const;

  std::vector<engine::Ref<NavigationButton>> m_buttonList;
  engine::Ref<engine::Scrollbar> m_scrollbar;

 private:
  // Takes the shown buttons in layout order, once: each shown, locked and numbered.
  void Fill();
};

}  // namespace game
