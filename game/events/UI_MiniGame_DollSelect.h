// The runner's doll choice: the special set dolls on the shelves in a picker, the chosen one shown,
// and the start button that spends the tickets once a doll is chosen.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;
class Item_UI_Doll;
class MiniGameController;
class SelectScroll_ItemDoll;

class UI_MiniGame_DollSelect : public engine::Component {
 public:
  // The special dolls on the shelves that form a set doll, in shelf order.
  static std::vector<std::string> Offered_Dolls();

  void Init_DollSelect();
  void OnClick_Add();
  void Select_Doll(const std::string& key);
  void OnClick_Start();

  const std::string& CurrentDollCode() const { return m_currentDollCode; }

  engine::Ref<MiniGameController> m_controller;
  engine::Ref<Item_UI_Doll> m_doll;
  engine::Ref<engine::GameObject> m_dollSilhouette;
  engine::Ref<ButtonPopup> m_button;
  engine::Ref<engine::Text> m_itemCountText;
  engine::Ref<SelectScroll_ItemDoll> m_scroll_doll;
  std::string m_currentDollCode;
};

}  // namespace game
