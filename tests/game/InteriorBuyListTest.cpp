#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/interior/InteriorBuyList.h"
#include "game/interior/InteriorShop_Table.h"
#include "game/interior/InteriorBuyListPopup.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/Item_BuyListSlot.h"
#include "game/interior/Item_Interior.h"
#include "game/interior/PopupInteriorShopInfo.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonPopup.h"
#include "tests/game/InteriorHallFixture.h"

namespace {

using game::InteriorBuyList;
using game::InteriorShop_Table;
using game::InteriorManager;
using game::Item_Interior;
using Type = InteriorManager::InteriorType;

constexpr int kChair = 20201;  // 1500 in hundredths of a dollar
constexpr int kKitty = 23201;  // 30 hearts
constexpr int kWall = 20002;   // 5000 in hundredths of a dollar

// The buy list window over the bare hall layer.
class InteriorBuyListTest : public interior_test::InteriorHallFixture {
 protected:
  InteriorBuyListTest() : InteriorHallFixture("interior-buy") {}
  void SetUp() override {
    InteriorHallFixture::SetUp();
    list_ = InteriorBuyList::Layout(engine::GameObject::Create("Screen"));
    items_ = game::ItemManager::instance();
  }
  game::ItemManager::ItemInfo* Info(int code) { return items_->Get_ItemInfo(code); }
  Item_Interior* Place(int code) { return manager_->Create_Interior(code, {}, false, false)->GetComponent<Item_Interior>(); }
  int InHall(int code) const { return manager_->Get_InteriorCount(code); }
  void Open() { list_->Inititialize_InteriorBuyList(manager_->m_list_Interior_Installing, InteriorShop_Table::Get_BuyList(), nullptr); }
  game::InteriorBuyListPopup* Totals() { return list_->Totals(); }

  InteriorBuyList* list_ = nullptr;
  game::ItemManager* items_ = nullptr;
};

TEST_F(InteriorBuyListTest, OnlyCopiesBeyondTheOwnedAreListedAndBuyingKeepsThemAll) {
  const int owned = Info(kChair)->m_iItemCount;
  ASSERT_EQ(InHall(kChair), owned);
  // One spare copy: the first new chair is free to place, the second has to be bought.
  Info(kChair)->m_iItemCount = owned + 1;
  Place(kChair);
  Place(kChair);
  ASSERT_EQ(manager_->m_list_Interior_Installing.size(), 1u);
  items_->Dollar(10000);
  Open();
  ASSERT_TRUE(list_->IsOpen());
  ASSERT_EQ(list_->Interiors().size(), 1u);
  EXPECT_TRUE(list_->Decos().empty());
  EXPECT_EQ(Totals()->GetCount(), 1);
  EXPECT_FLOAT_EQ(Totals()->GetDollarCost(), 1500.0f);
  EXPECT_FLOAT_EQ(Totals()->GetHeartCost(), 0.0f);
  EXPECT_EQ(Totals()->m_dollarCostText->text, "15.00");
  list_->OnClick_Buy();
  EXPECT_FALSE(list_->IsOpen());
  EXPECT_EQ(items_->Dollar(), 8500);
  EXPECT_EQ(Info(kChair)->m_iItemCount, owned + 2);
  EXPECT_TRUE(manager_->m_list_Interior_Installing.empty());
  // The kept layout holds both new chairs: placed again from the save they all stand.
  manager_->Initialize();
  EXPECT_EQ(InHall(kChair), owned + 2);
}

TEST_F(InteriorBuyListTest, ShortOfMoneyNothingIsBoughtAndTheListStays) {
  Info(kKitty)->m_iItemCount = 0;
  Place(kKitty);
  Place(kChair);
  items_->Dollar(100);
  items_->Heart(1000);
  Open();
  ASSERT_EQ(list_->Interiors().size(), 2u);
  EXPECT_FLOAT_EQ(Totals()->GetHeartCost(), 30.0f);
  // Hearts show whole, as the heart counter does.
  EXPECT_EQ(Totals()->m_heartCostText->text, "30");
  list_->OnClick_Buy();
  EXPECT_TRUE(list_->IsOpen());
  EXPECT_EQ(list_->Interiors().size(), 2u);
  EXPECT_EQ(items_->Dollar(), 100);
  EXPECT_EQ(items_->Heart(), 1000);
  EXPECT_EQ(Info(kKitty)->m_iItemCount, 0);
  EXPECT_EQ(manager_->m_list_Interior_Installing.size(), 2u);
  // Unchecking the chair leaves only hearts to pay; then the kitty alone is bought and the chair leaves.
  list_->Interiors()[1].first->OnClick();
  EXPECT_EQ(Totals()->GetCount(), 1);
  EXPECT_FLOAT_EQ(Totals()->GetDollarCost(), 0.0f);
  list_->OnClick_Buy();
  EXPECT_FALSE(list_->IsOpen());
  EXPECT_EQ(items_->Heart(), 970);
  EXPECT_EQ(Info(kKitty)->m_iItemCount, 1);
  EXPECT_EQ(InHall(kKitty), 1);
  EXPECT_EQ(InHall(kChair), Info(kChair)->m_iItemCount);
}

TEST_F(InteriorBuyListTest, MarksMoveTheTotalsAndAnEmptyChoiceBuysNothing) {
  Place(kChair);
  Place(kChair);
  items_->Dollar(100000);
  Open();
  ASSERT_EQ(list_->Interiors().size(), 2u);
  EXPECT_EQ(Totals()->GetCount(), 2);
  EXPECT_FLOAT_EQ(Totals()->GetDollarCost(), 3000.0f);
  for (const auto& [slot, item] : list_->Interiors()) slot->OnClick();
  EXPECT_EQ(Totals()->GetCount(), 0);
  EXPECT_FLOAT_EQ(Totals()->GetDollarCost(), 0.0f);
  list_->OnClick_Buy();
  EXPECT_TRUE(list_->IsOpen());
  EXPECT_EQ(items_->Dollar(), 100000);
  // Choose-all marks every slot; a tap on one then leaves the others marked and choose-all off.
  list_->OnClick_ChooseEverything();
  EXPECT_EQ(Totals()->GetCount(), 2);
  list_->Interiors()[0].first->OnClick();
  EXPECT_FALSE(list_->ChooseEverythingOn());
  EXPECT_FALSE(list_->Interiors()[0].first->IsCheck());
  EXPECT_TRUE(list_->Interiors()[1].first->IsCheck());
  EXPECT_EQ(Totals()->GetCount(), 1);
  EXPECT_FLOAT_EQ(Totals()->GetDollarCost(), 1500.0f);
  // Closed without buying, the mode's items stay placed and unbought.
  list_->OnClick_Close();
  EXPECT_FALSE(list_->IsOpen());
  EXPECT_EQ(manager_->m_list_Interior_Installing.size(), 2u);
}

TEST_F(InteriorBuyListTest, NothingToBuyKeepsTheLayoutAtOnce) {
  manager_->Set_InteriorMode(true);
  Info(kChair)->m_iItemCount += 1;
  Place(kChair);
  Open();
  EXPECT_FALSE(list_->IsOpen());
  EXPECT_FALSE(manager_->MODE());
  manager_->Initialize();
  EXPECT_EQ(InHall(kChair), Info(kChair)->m_iItemCount);
}

TEST_F(InteriorBuyListTest, AnUnownedWallIsListedRevertedAndKeptOnceBought) {
  const int keptWall = manager_->m_iOriginWall;
  manager_->Change_InteriorDeco(Type::Wall, kWall);
  items_->Dollar(6000);
  Open();
  EXPECT_EQ(manager_->m_iCurrentWall, keptWall);
  ASSERT_EQ(list_->Decos().size(), 1u);
  EXPECT_EQ(list_->Decos()[0].second, kWall);
  EXPECT_FLOAT_EQ(Totals()->GetDollarCost(), 5000.0f);
  list_->OnClick_Buy();
  EXPECT_EQ(items_->Dollar(), 1000);
  EXPECT_EQ(Info(kWall)->m_iItemCount, 1);
  EXPECT_EQ(manager_->m_iCurrentWall, kWall);
  // The bought wall is the kept one, so a relaunch shows it.
  const std::vector<int> saved = game::SaveManager::instance()->Get_StaticInteiorInfo();
  ASSERT_GE(saved.size(), 1u);
  EXPECT_EQ(saved[0], kWall);
}

}  // namespace

namespace {

// The info panel of the wall, table and coaster shop, on its own.
class PopupInteriorShopInfoTest : public manager_test::ManagerTestFixture {
 protected:
  PopupInteriorShopInfoTest() : ManagerTestFixture("interior-info") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    panel_ = game::PopupInteriorShopInfo::Layout(engine::GameObject::Create("Info"));
    items_ = game::ItemManager::instance();
  }
  bool ButtonShown() const { return panel_->m_button->gameObject()->activeSelf(); }
  game::PopupInteriorShopInfo* panel_ = nullptr;
  game::ItemManager* items_ = nullptr;
};

TEST_F(PopupInteriorShopInfoTest, PricesShowWithTwoDecimalsAndABoughtDesignHidesTheButton) {
  game::PopupManager* popups = game::PopupManager::instance();
  // Free: the price and the button's label both say so, and there is no button.
  panel_->DisplayItemInfo(items_->Get_ItemInfo(20001));
  EXPECT_EQ(panel_->m_moneyText->text, popups->GetOutputContext("toast_0056"));
  EXPECT_FALSE(ButtonShown());
  // 40 hearts and 50.00 in dollars, each with two decimals.
  panel_->DisplayItemInfo(items_->Get_ItemInfo(20004));
  EXPECT_EQ(panel_->m_moneyText->text, "40.00");
  game::ItemManager::ItemInfo* wall = items_->Get_ItemInfo(kWall);
  wall->m_iItemCount = 0;
  panel_->DisplayItemInfo(wall);
  EXPECT_EQ(panel_->m_moneyText->text, "50.00");
  EXPECT_TRUE(ButtonShown());
  // Short of money nothing is bought; with enough the design is bought and the button hides.
  items_->Dollar(4999);
  panel_->OnClick_Button();
  EXPECT_EQ(wall->m_iItemCount, 0);
  EXPECT_EQ(items_->Dollar(), 4999);
  items_->Dollar(5000);
  panel_->OnClick_Button();
  EXPECT_EQ(wall->m_iItemCount, 1);
  EXPECT_EQ(items_->Dollar(), 0);
  EXPECT_FALSE(ButtonShown());
  // An empty entry changes nothing.
  panel_->DisplayItemInfo(nullptr);
  EXPECT_EQ(panel_->Item(), wall);
}

}  // namespace
