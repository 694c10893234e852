// One slot of the doll-accessory mileage shop: the accessory, its tag price and the sold-out cover; a tap
// asks before buying with tags.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/season/MileageItemData_DollAcc.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Item_UI;
class MileageShop_DollAccShop;

class MileageShopItem_DollAcc : public engine::Component {
 public:
  void Init(MileageShop_DollAccShop* shop, const MileageItemData_DollAcc& row);
  void Set_SoldOut();
  bool Is_SoldOut() const;
  bool Can_Buy(int price) const;
  void OnClick();
  void Buy();

  engine::Ref<MileageShop_DollAccShop> m_dollAccShop;
  std::string m_slotKey;
  MileageItemData_DollAcc m_data;
  bool m_hasData = false;
  engine::Ref<Item_UI> m_item;
  engine::Ref<engine::GameObject> m_selectObject;
  engine::Ref<engine::Text> m_count, m_priceCount;
  engine::Ref<engine::GameObject> m_soldOut;
};

}  // namespace game
