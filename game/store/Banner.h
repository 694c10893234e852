// The package banner slot of the shop lists: a wide picture of a product; a tap offers it at its
// currency-shop price, for Dollar, Heart or real money.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/core/ItemManager.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class Banner : public engine::Component {
 public:
  // A slot under parent: the picture "BannerImage", tappable.
  static Banner* Layout(engine::GameObject* parent, engine::Vector2 size = {960.0f, 360.0f});

  // The slot's item (the platform variant when the store sells variants) and its banner picture.
  void Init(int itemCode);
  // The slot's item; none before Init or for a code the catalogue lacks.
  ItemManager::ItemInfo* ITEM_INFO() const { return m_info; }
  // Opens "simplepopup35" with the item's currency-shop price; buying is the popup's right button.
  void OnClick();
  // Pays the first price in Dollar or Heart and grants the product, or starts a real-money purchase.
  void Buy_CurrencyItem();

  ItemManager::ItemInfo* m_info = nullptr;
  std::string priceType;
  std::vector<std::string> price{"", ""};
  int m_itemCode = 0;
  engine::Ref<engine::Image> m_bannerImage;
};

}  // namespace game
