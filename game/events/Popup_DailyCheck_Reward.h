// One prize of a check-in popup's prize list: the item and its count; a tap names it.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class Item_UI;

class Popup_DailyCheck_Reward : public engine::Component {
 public:
  static Popup_DailyCheck_Reward* Layout(engine::GameObject* parent, const std::string& name);
  void Init_CheckItem(int itemCode, int count);
  void OnClick();

  engine::Ref<Item_UI> m_item;
  int m_itemCode = 0;
  int m_itemCount = 0;
};

}  // namespace game
