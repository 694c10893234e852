// One streak reward of a check-in popup: the streak it needs, its item and a stamp once taken.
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

class Item_UI;

class Popup_DailyCheckItem : public engine::Component {
 public:
  static Popup_DailyCheckItem* Layout(engine::GameObject* parent, const std::string& name);
  void Init_CheckItem(int days, int itemCode, int count, bool canReceive);
  void Reset_CheckSlot(bool canReceive);

  engine::Ref<engine::Text> m_dateText, m_countText;
  int m_date = 0;
  engine::Ref<Item_UI> m_item;
  int m_itemCode = 0;
  int m_itemCount = 0;
  engine::Ref<engine::Image> m_stamp;
};

}  // namespace game
