// The how-to-play menu: buttons that replay the walkthroughs of the game's features or open a
// how-to page.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class Popup_GameInfo : public engine::Component {
 public:
  static Popup_GameInfo* Layout(engine::GameObject* parent);

  void OnClick_TeaShopTuto();
  void OnClick_Harvest();
  void OnClick_DollMake();
  void OnClick_DollFix();
  void OnClick_Adventure();
  void OnClick_Spin();
  void OnClick_HowTo(const std::string& pageName);
};

}  // namespace game
