// The how-to-play menu: buttons that replay the walkthroughs of the game's features or open a
// how-to page.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class ButtonPopup;

class Popup_GameInfo : public engine::Component {
 public:
  static Popup_GameInfo* Layout(engine::GameObject* parent);

  void OnEnable() override;

  void OnClick_TeaShopTuto();
  void OnClick_Harvest();
  void OnClick_DollMake();
  void OnClick_DollFix();
  void OnClick_Adventure();
  void OnClick_Spin();
  void OnClick_HowTo(const std::string& pageName);

  // Each button with the text code of its label.
  std::vector<std::pair<engine::Ref<ButtonPopup>, std::string>> m_labels;
};

}  // namespace game
