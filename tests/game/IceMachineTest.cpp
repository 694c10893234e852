// The kitchen's ice machine: buying it, the wear of each ice poured into a cup, and the repair
// prices of a worn and a broken machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/Constant.h"
#include "game/kitchen/Kitchen_Manufactory.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/KitchenScreenFixture.h"
#include "tests/game/RecordedCalls.h"

namespace {

constexpr int kShopPrice = 20000;  // the material shop's machine_ice row
constexpr int kUsePrice = 20;      // the catalogue's use price of machine_ice

class IceMachineTest : public KitchenScreenFixture {
 protected:
  game::ItemManager* Items() { return game::ItemManager::instance(); }
  int Endurance() { return Info("machine_ice")->m_iEnduarance; }
  // An owned machine at that endurance, the screen synchronised with it.
  void OwnMachine(int endurance) {
    Own("machine_ice", 1);
    Own("Ice", 1);
    // Set_Ice comes last so that the screen and its dispenser take up the counts and the endurance
    // written just before it.
    Items()->Change_Enduarance_Max(Code("machine_ice"), endurance);
    screen_->Set_Ice();
  }
  void FillCup() {
    Own("Cup_Middle_1", 1);
    // A fatal assertion in a helper ends just the helper, so after a refused cup the calling test
    // still runs on without one.
    ASSERT_TRUE(screen_->DisplaySlot_Clicked(Info("Cup_Middle_1")));
  }
};

TEST_F(IceMachineTest, BuyingPaysGivesIceAndMakesIcedTeasOrderable) {
  Place("Water_1");
  Place("GreenTea_Leaf");
  // With water and leaf in place, ice is what the iced green tea still lacks. Its later appearance
  // on the menu can then be put down to the purchase.
  kitchen_->Initialize_Recipe();
  const int icedGreenTea = Code("Greentea_2");
  auto orderable = [&] {
    const std::vector<int>& menu = kitchen_->Get_OrderMenu();
    return std::find(menu.begin(), menu.end(), icedGreenTea) != menu.end();
  };
  ASSERT_FALSE(orderable());
  ASSERT_TRUE(Shown(screen_->AddIce()));
  // Dollar with an argument sets the balance rather than adding to it: 20500 less the price of
  // 20000 leaves the 500 checked below.
  Items()->Dollar(kShopPrice + 500);

  screen_->OnClick_AddIcon();
  ASSERT_NE(Popup(), nullptr);
  Popup()->OnRightButtonClick();

  EXPECT_EQ(Items()->Dollar(), 500);
  EXPECT_EQ(Info("machine_ice")->m_iItemCount, 1);
  EXPECT_EQ(Info("Ice")->m_iItemCount, 1);
  EXPECT_EQ(Endurance(), 100);
  EXPECT_EQ(Dispenser()->Durablilty(), 100);
  EXPECT_TRUE(orderable());
  // The purchase swaps the add button for the compact machine. The open dispenser stays hidden
  // because no cup has been placed yet.
  EXPECT_FALSE(Shown(screen_->AddIce()));
  EXPECT_TRUE(Shown(screen_->m_refrigerator_Off));
  EXPECT_FALSE(Shown(screen_->m_refrigerator_On));
  EXPECT_EQ(recorded::Args(engine::Recorder::Get().Last("StoreManager", "Init_Popup"))[0], "machine_ice");
}

TEST_F(IceMachineTest, TooLittleMoneyBuysNothing) {
  Items()->Dollar(kShopPrice - 1);
  // Called without the popup, so it is the purchase itself that has to turn down 19999 for a price
  // of 20000.
  screen_->Buy_Refrigerator();
  EXPECT_EQ(Items()->Dollar(), kShopPrice - 1);
  EXPECT_EQ(Info("machine_ice")->m_iItemCount, 0);
  EXPECT_EQ(Info("Ice")->m_iItemCount, 0);
  EXPECT_EQ(Toasts().back(), game::PopupManager::instance()->GetOutputContext("toast_0001"));
  EXPECT_TRUE(Shown(screen_->AddIce()));
}

TEST_F(IceMachineTest, ThePlacedCupShowsTheDispenserAndEmptyingItTheCompactState) {
  OwnMachine(100);
  FillCup();
  EXPECT_TRUE(Shown(screen_->m_refrigerator_On));
  EXPECT_FALSE(Shown(screen_->m_refrigerator_Off));
  screen_->Reset_Manufactort();
  EXPECT_FALSE(Shown(screen_->m_refrigerator_On));
  EXPECT_TRUE(Shown(screen_->m_refrigerator_Off));
}

// The endurance before one ice is poured, the wear of that ice, and the endurance left afterwards.
struct WearCase {
  int endurance;
  int decrease;
  int expected;
};

class IceMachineWearTest : public IceMachineTest, public ::testing::WithParamInterface<WearCase> {};

TEST_P(IceMachineWearTest, EachIceWearsTheMachineDownToZero) {
  OwnMachine(GetParam().endurance);
  // Set on the dispenser for each case, so the expected values don't depend on its own default
  // wear.
  Dispenser()->m_decreaseAmount = GetParam().decrease;
  FillCup();
  Dispenser()->OnClick_Ice();
  EXPECT_TRUE(screen_->Manufactory_Contain(Code("Ice")));
  EXPECT_EQ(Endurance(), GetParam().expected);
  // The item data and the dispenser each report the endurance, and the two must agree after the
  // wear.
  EXPECT_EQ(Dispenser()->Durablilty(), GetParam().expected);
  // The gauge runs from 0 to 1, so an endurance of 95 reads as 0.95.
  EXPECT_FLOAT_EQ(Dispenser()->m_gaugeBar->value(), static_cast<float>(GetParam().expected) / 100.0f);
  EXPECT_TRUE(Dispenser()->IsUsed());
  // Pouring uses up the machine and not the stock: the single Ice stays owned however many cups
  // get ice.
  EXPECT_EQ(Info("Ice")->m_iItemCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Wear, IceMachineWearTest,
                         ::testing::Values(WearCase{100, 5, 95}, WearCase{6, 5, 1},
                                           // More wear than is left stops at 0.
                                           WearCase{3, 5, 0}));

TEST_F(IceMachineTest, ABrokenGaugeIsRedAndItsIceButtonOffersTheRepair) {
  OwnMachine(0);
  FillCup();
  const auto* fill = Dispenser()->m_gaugeBar->fillRect()->gameObject()->GetComponent<engine::Image>();
  EXPECT_EQ(fill->color, game::Constant::g_colRed);
  // At 0 the same button that pours ice opens the popup instead, so the cup must stay without ice.
  Dispenser()->OnClick_Ice();
  EXPECT_FALSE(screen_->Manufactory_Contain(Code("Ice")));
  EXPECT_NE(Popup(), nullptr);
}

TEST_F(IceMachineTest, IceRefusedByThePanelWearsNothing) {
  // Halfway, neither the stop at 0 nor a full gauge could hide a change.
  OwnMachine(50);
  Dispenser()->OnClick_Ice();  // no cup placed
  EXPECT_EQ(Endurance(), 50);
  EXPECT_FALSE(Dispenser()->IsUsed());
}

TEST_F(IceMachineTest, ClearingTheCupsMarksClearsTheIceUse) {
  OwnMachine(100);
  FillCup();
  Dispenser()->OnClick_Ice();
  // Checked first, so that the cleared mark below is a real change and not the starting state.
  ASSERT_TRUE(Dispenser()->IsUsed());
  kitchen_->Reset_Display();
  EXPECT_FALSE(Dispenser()->IsUsed());
}

struct RepairCase {
  int endurance;
  int price;
  bool left;  // a worn machine repairs on the left button, a broken one on the right
};

class IceMachineRepairTest : public IceMachineTest, public ::testing::WithParamInterface<RepairCase> {};

// A worn machine costs 20 for each missing point: 99 costs 20, 50 costs 1000 and 1 costs 1980. A
// broken one costs the full shop price of 20000, not 100 times 20. Either way the endurance
// returns to 100.
TEST_P(IceMachineRepairTest, RepairCostsByWear) {
  OwnMachine(GetParam().endurance);
  Items()->Dollar(100000);
  Dispenser()->OnClick_Refrigerator();
  ASSERT_NE(Popup(), nullptr);
  if (GetParam().left) {
    Popup()->OnLeftButtonClick();
  } else {
    Popup()->OnRightButtonClick();
  }
  EXPECT_EQ(Items()->Dollar(), 100000 - GetParam().price);
  EXPECT_EQ(Endurance(), 100);
  EXPECT_EQ(Dispenser()->Durablilty(), 100);
}

INSTANTIATE_TEST_SUITE_P(Prices, IceMachineRepairTest,
                         ::testing::Values(RepairCase{99, kUsePrice * 1, true}, RepairCase{1, kUsePrice * 99, true},
                                           RepairCase{50, kUsePrice * 50, true}, RepairCase{0, kShopPrice, false}));

TEST_F(IceMachineTest, AWornMachinesOtherButtonOnlyCloses) {
  OwnMachine(40);
  Items()->Dollar(100000);
  Dispenser()->OnClick_Refrigerator();
  ASSERT_NE(Popup(), nullptr);
  // The buttons swap roles with the state: the right one repairs a broken machine but merely
  // dismisses the offer for a worn one.
  Popup()->OnRightButtonClick();
  EXPECT_EQ(Items()->Dollar(), 100000);
  EXPECT_EQ(Endurance(), 40);
}

TEST_F(IceMachineTest, AFullMachineAndTheTutorialIgnoreTheRepairButton) {
  OwnMachine(100);
  Dispenser()->OnClick_Refrigerator();
  EXPECT_EQ(Popup(), nullptr);
  // A broken machine would get the repair popup outside the tutorial, so here it is the tutorial
  // flag alone that holds it back.
  OwnMachine(0);
  game::TutorialManager::instance()->m_isTuto = true;
  Dispenser()->OnClick_Refrigerator();
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(IceMachineTest, RepairWithTooLittleMoneyChangesNothing) {
  OwnMachine(0);
  Items()->Dollar(kShopPrice - 1);
  // At 0 the repair costs 20000, one more than the balance. The refusal must leave both money and
  // endurance as they were.
  Dispenser()->Repair_Refrigerator();
  EXPECT_EQ(Endurance(), 0);
  EXPECT_EQ(Items()->Dollar(), kShopPrice - 1);
  EXPECT_EQ(Toasts().back(), game::PopupManager::instance()->GetOutputContext("toast_0001"));
}

}  // namespace
