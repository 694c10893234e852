// One reward of the mini-quest popup's reward list: the item and its amount.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Item_UI;

class MiniQuest_RewardItemSlot : public engine::Component {
 public:
  static MiniQuest_RewardItemSlot* Layout(engine::GameObject* parent, const std::string& name);
  void Initiazlie(const std::string& itemName, int amount);
  // "x " and the amount ("Dollar" in hundredths with two decimals).
  static std::string AmountText(const std::string& itemName, int amount);

  engine::Ref<Item_UI> m_item;
  engine::Ref<engine::GameObject> m_image;
  engine::Ref<engine::Text> m_text;
};

}  // namespace game
