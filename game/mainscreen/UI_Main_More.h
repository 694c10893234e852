// The more menu on the main screen's more button: opens and closes the column of menu buttons
// (interior shop, shop, bag, season pass, mailbox, cloud save, how-to, yarn bowl, check-in and
// re-release sale) over a backdrop, with the package offers beside it while it is open.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class UI_Main_MoreButton;

class UI_Main_More : public engine::Component {
 public:
  enum class TYPE { INTERIOR = 0, STORE = 1, BAG = 2, SEASONPASS = 3, POST = 4, SAVE = 5, INFO = 6, YARNBOWL = 7, DAILY_CHECK = 8, REPRODUCT = 9 };
  static constexpr int kTypeCount = 10;

  // The menu on the more button: the backdrop goes under the whole screen (the first child of
  // screen), the column of the ten buttons below the more button; both start hidden.
  static UI_Main_More* Layout(engine::GameObject* moreButton, engine::GameObject* screen);

  // Opens a closed menu, closes an open one (the package offers close only this way).
  void OnClick_More();
  void Disable_More();
  // The visibility rule of every menu button below, hidden ones included.
  void MoreButton_Refresh();
  bool IsOpen() const;
  // The menu button of that type, or null.
  UI_Main_MoreButton* Button(TYPE type) const;

  engine::Ref<engine::GameObject> m_buttonRoot;
  engine::Ref<engine::GameObject> m_lightBox;
  engine::Ref<engine::Animator> m_anim;
};

}  // namespace game
