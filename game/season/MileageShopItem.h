// One slot of the event mileage shop: the goods, their count and price, the sold-out cover; a tap asks
// before buying with the event currency.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/season/MileageItemData.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Item_UI;

class MileageShopItem : public engine::Component {
 public:
  void Init(const std::string& key);
  void Set_SoldOut(const std::string& key);
  bool Is_SoldOut(const std::string& key) const;
  bool Can_Buy(int price) const;
  void OnClick();
  // The popup's confirmation: the price checked again, then the manager grants and charges.
  void Buy();

  const std::string& SlotKey() const { return m_slotKey; }
  bool HasRow() const { return m_hasData; }

  std::string m_slotKey;
  MileageItemData m_data;
  engine::Ref<Item_UI> m_item;
  engine::Ref<engine::GameObject> m_selectObject;
  engine::Ref<engine::Text> m_count;
  engine::Ref<engine::Text> m_priceCount;
  engine::Ref<engine::GameObject> m_soldOut;
  engine::Ref<engine::Image> m_currencyImage;

 private:
  bool m_hasData = false;
};

}  // namespace game
