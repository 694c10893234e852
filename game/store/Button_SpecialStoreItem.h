// One offer of the special shop: the drawn good with its count and total price, bought for gold or
// hearts (or taken for nothing in the free category); taking one sells out the whole category.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/store/SpecialShop_CategoryButton.h"
#include "game/widgets/Item_UI.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Button_SpecialStoreItem : public engine::Cloneable<Button_SpecialStoreItem, Item_UI> {
 public:
  using CATEGORY = SpecialShop_CategoryButton::CATEGORY;

  // The shown price of a count at a unit price: gold in hundredths as "{0:N2}", hearts whole with
  // two zero decimals ("12.00"); empty for another type.
  static std::string PriceText(const std::string& priceType, int unitPrice, int count);

  void Initiate(CATEGORY category, int itemCode, int count, const std::string& priceType, int unitPrice);
  void Set_SoldOut(bool soldOut);
  // Covers the offer ("system_0628") when the player already holds the item's maximum count.
  void Set_Full();
  void OnClick() override;
  // The confirm of a paid and of a free offer.
  void Buy();
  void Get();
  void FeedBack_Popup();
  bool Is_Covered() const;

  CATEGORY m_category = CATEGORY::NONE;
  engine::Ref<Item_UI> m_itemUI;
  engine::Ref<engine::Image> m_moneyTypeImage;
  engine::Ref<engine::Text> m_moneyText;
  // The line across the price of the free category.
  engine::Ref<engine::GameObject> m_strike;
  engine::Ref<engine::GameObject> m_soldOut;
  engine::Ref<engine::Text> m_soldOutText;
  engine::Ref<engine::Text> m_itemCount;
  // The item's name under its picture.
  engine::Ref<engine::Text> m_nameText;
  int m_totalCost = 0;
  int m_totalCount = 0;
  std::string m_priceType;
  int m_unitPrice = 0;

 private:
  ItemManager::ItemInfo* Info() const;
  // The price of the part of the offer that the item's cap still lets in: what the confirm asks and
  // what a purchase takes.
  int64_t Cost_OfFitting(const ItemManager::ItemInfo& info) const;
  // The getting popup of what was taken, its sound, and the category sold out.
  void Close_Category(const char* title, const char* body, const std::string& soldOutKey);
};

}  // namespace game
