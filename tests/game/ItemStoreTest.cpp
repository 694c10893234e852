// The store item view of a shop slot: it binds the item and the shop, lets the slot's button draw it,
// and keeps its shop when the code is not in the catalogue.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/store/ButtonStoreItem.h"
#include "game/store/Item_Store.h"
#include "tests/game/StoreFixture.h"

namespace {

using SHOP = game::ItemManager::SHOP_TYPE;

// Remembers the shops it was asked to draw an item for.
class DrawnButton : public game::ButtonStoreItem {
 public:
  void Initiate(game::Item_Store* item, SHOP type) override {
    (void)item;
    drawn.push_back(type);
  }
  std::vector<SHOP> drawn;
};

class ItemStoreTest : public store_test::StoreFixture {};

TEST_F(ItemStoreTest, ABindingKeepsItsShopUnlessTheItemExists) {
  Item(92001, "Bound_T", 3);
  engine::GameObject* slot = engine::GameObject::Create("Slot", static_cast<engine::Transform*>(nullptr), true);
  auto* view = slot->AddComponent<game::Item_Store>();
  auto* button = slot->AddComponent<DrawnButton>();

  view->SetItemInfo(92001, SHOP::material);
  EXPECT_EQ(view->ITEM_CODE(), 92001);
  EXPECT_EQ(view->TYPE(), SHOP::material);
  // A code the catalogue lacks: unbound, the shop kept, nothing drawn.
  view->SetItemInfo(99999, SHOP::currency);
  EXPECT_EQ(view->ITEM_CODE(), 0);
  EXPECT_EQ(view->TYPE(), SHOP::material);
  EXPECT_EQ(button->drawn, (std::vector<SHOP>{SHOP::material}));
  // An interior package's item takes the interior shop even then.
  view->SetItemInfo_InteriorSet(99999, 2);
  EXPECT_EQ(view->TYPE(), SHOP::interior);
  EXPECT_EQ(button->drawn.size(), 1u);
}

}  // namespace
