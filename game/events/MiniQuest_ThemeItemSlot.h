// One theme item of the mini-quest popup: the material, its name, and a tap that lists its teas.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Item_UI;

class MiniQuest_ThemeItemSlot : public engine::Component {
 public:
  using Click_Item = std::function<void(const std::string&)>;
  static MiniQuest_ThemeItemSlot* Layout(engine::GameObject* parent, const std::string& name);
  void Initialize(const std::string& itemName, Click_Item action);
  void OnClick();
  void Disable_Tail();

  engine::Ref<Item_UI> m_item;
  engine::Ref<engine::Text> m_itemName;
  engine::Ref<engine::Button> m_button;
  engine::Ref<engine::GameObject> m_chatTail;
  std::string m_itemCode;
  Click_Item m_click_item;
};

}  // namespace game
