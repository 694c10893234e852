// The kitchen screen: which shelf and refrigerator tabs can be used or bought, the sale of the next
// shelf, the name switch, the relocate switch's buttons and the clear-display question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "game/core/SaveManager.h"
#include "game/kitchen/ButtonRelocate.h"
#include "game/kitchen/Kitchen_DecoBook.h"
#include "game/kitchen/Kitchen_Manufactory.h"
#include "game/kitchen/UI_Kitchen_Wash.h"
#include "game/online/PurchaseManager.h"
#include "game/quest/QuestManager.h"
#include "game/store/StoreManager.h"
#include "tests/game/KitchenScreenFixture.h"
#include "tests/game/RecordedCalls.h"

namespace {

using game::ButtonShelf;

// What a tab looks like to the player: usable, shown but offering a sale, or not shown. The lambda
// in the test below maps a tab to one of these.
enum Look { Enabled, AddIcon, Hidden };

// One set of owned items and the look expected of each tab. The vectors start at 0 while tabs
// start at 1, so tab n is read from shelves[n - 1] and refrigerator k, which is tab 5 + k, from
// fridges[k - 1].
struct TabCase {
  const char* name;
  std::vector<std::string> owned;
  std::vector<Look> shelves;  // tabs 1..5
  std::vector<Look> fridges;  // refrigerator tabs 1..2
};

class KitchenScreenTabsTest : public KitchenScreenFixture, public ::testing::WithParamInterface<TabCase> {};

TEST_P(KitchenScreenTabsTest, OwnedItemsDecideWhichTabsWorkAndWhichOneSells) {
  for (const std::string& item : GetParam().owned) Own(item, 1);
  // Own writes the item count directly and tells nobody, so the screen has to be refreshed before
  // its tabs follow.
  screen_->ShelfButtonReset();
  auto look = [](ButtonShelf* tab) {
    // Hidden is tested first, because a hidden tab and a selling tab may both be inactive and
    // Is_Active could not tell them apart.
    if (!tab->gameObject()->activeSelf()) return Hidden;
    return tab->Is_Active() ? Enabled : AddIcon;
  };
  // Five shelf tabs and two refrigerator tabs.
  ASSERT_EQ(screen_->m_shelfList.size(), 7u);
  for (int n = 1; n <= 5; ++n) {
    ButtonShelf* tab = Tab(n);
    ASSERT_NE(tab, nullptr) << n;
    EXPECT_EQ(look(tab), GetParam().shelves[n - 1]) << "shelf " << n;
    // The look only says that the tab is shown and not active. These checks add that it is in the
    // disabled mode and that its icon is lit.
    if (look(tab) == AddIcon) {
      EXPECT_EQ(tab->Mode(), ButtonShelf::MODE::DISABLE);
      EXPECT_TRUE(tab->transform()->Find("AddIcon")->gameObject()->activeSelf());
    }
  }
  for (int k = 1; k <= 2; ++k) EXPECT_EQ(look(Tab(5 + k)), GetParam().fridges[k - 1]) << "refrigerator " << k;
}

// The first shelf needs no item, so usable shelves are one more than the shelf items owned: "gap"
// owns three, which opens tabs 1 to 4 and leaves tab 5 to sell. Refrigerators have no free one, so
// with nothing owned the first of them sells. Tabs beyond the selling one stay hidden.
INSTANTIATE_TEST_SUITE_P(
    Owned, KitchenScreenTabsTest,
    ::testing::Values(
        TabCase{"nothing", {}, {Enabled, AddIcon, Hidden, Hidden, Hidden}, {AddIcon, Hidden}},
        TabCase{"oneShelf", {"item_addtea1"}, {Enabled, Enabled, AddIcon, Hidden, Hidden}, {AddIcon, Hidden}},
        // Shelf items count whichever they are: the first, second and fourth open four shelves.
        TabCase{"gap", {"item_addtea1", "item_addtea2", "item_addtea4"}, {Enabled, Enabled, Enabled, Enabled, AddIcon},
                {AddIcon, Hidden}},
        TabCase{"oneFridge", {"machine_refridgerator"}, {Enabled, AddIcon, Hidden, Hidden, Hidden}, {Enabled, AddIcon}},
        TabCase{"everything",
                {"item_addtea1", "item_addtea2", "item_addtea3", "item_addtea4", "machine_refridgerator", "machine_refridgerator2"},
                {Enabled, Enabled, Enabled, Enabled, Enabled},
                {Enabled, Enabled}}),
    [](const auto& info) { return std::string(info.param.name); });

// After the first refresh two shelves are usable and tab 3 sells. Two more items make 1 + 3 = 4
// usable, so a single refresh has to move the icon from tab 3 to tab 5, not one step at a time.
TEST_F(KitchenScreenFixture, APackageOfTwoShelvesOpensBothAndMovesTheAddIcon) {
  Own("item_addtea1", 1);
  screen_->ShelfButtonReset();
  Own("item_addtea2", 1);
  Own("item_addtea3", 1);
  screen_->ShelfButtonReset();
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Tab(n)->Is_Active()) << n;
  EXPECT_TRUE(Tab(5)->gameObject()->activeSelf());
  EXPECT_FALSE(Tab(5)->Is_Active());
}

TEST_F(KitchenScreenFixture, UsableTabsShowTheirDisplay) {
  Own("item_addtea1", 1);
  Own("machine_refridgerator", 1);
  screen_->ShelfButtonReset();
  Tab(2)->OnClick();
  // Displays count from 0 and tabs from 1: tab 2 shows display 1, and tab 6, the first
  // refrigerator, shows display 5.
  EXPECT_EQ(display_->CurrentDisplay(), 1);
  EXPECT_EQ(Tab(2)->Mode(), ButtonShelf::MODE::CHOOSE);
  EXPECT_EQ(Tab(1)->Mode(), ButtonShelf::MODE::UNCHOOSE);
  Tab(6)->OnClick();
  EXPECT_EQ(display_->CurrentDisplay(), 5);
  // Showing the screen again re-shows the chosen display.
  kitchen_->Change_Display(0);
  screen_->ShelfButtonReset();
  EXPECT_EQ(display_->CurrentDisplay(), 5);
}

// The items owned, the add tab that is pressed and the name of the item that should be offered for
// it.
struct OfferCase {
  const char* name;
  std::vector<std::string> owned;
  int tab;
  const char* offer;
};

class KitchenScreenOfferTest : public KitchenScreenFixture, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(KitchenScreenOfferTest, TheAddTabOffersTheFirstItemNotOwned) {
  for (const std::string& item : GetParam().owned) Own(item, 1);
  screen_->ShelfButtonReset();
  // Takes the tab number, not the display index. On a selling tab it puts the offer in m_itemName,
  // which Buy_Item works from, and opens the question.
  screen_->Change_Display(GetParam().tab);
  EXPECT_EQ(screen_->m_itemName, GetParam().offer);
  ASSERT_NE(Popup(), nullptr);
}

// Ownership is counted under the item_ names even where the offer is a pack_ name: with
// item_addtea1 and item_addtea2 owned, item_addtea3 is the first one missing and pack_addtea3 is
// offered for it.
INSTANTIATE_TEST_SUITE_P(
    Offers, KitchenScreenOfferTest,
    ::testing::Values(OfferCase{"firstShelf", {}, 2, "item_addtea1"},
                      // Whatever number the add tab shows, the gap is sold first.
                      OfferCase{"gap", {"item_addtea1", "item_addtea3"}, 4, "item_addtea2"},
                      OfferCase{"thirdIsAPackage", {"item_addtea1", "item_addtea2"}, 4, "pack_addtea3"},
                      OfferCase{"fourthIsAPackage", {"item_addtea1", "item_addtea2", "item_addtea3"}, 5, "pack_addtea4"},
                      OfferCase{"firstFridge", {}, 6, "machine_refridgerator"},
                      OfferCase{"secondFridge", {"machine_refridgerator"}, 7, "machine_refridgerator2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KitchenScreenFixture, NothingLeftToSellOnlyRefreshesTheNameSwitch) {
  for (const char* item : {"item_addtea1", "item_addtea2", "item_addtea3", "item_addtea4"}) Own(item, 1);
  screen_->ShelfButtonReset();
  // Emptied so that an offer written by the press below would show.
  screen_->m_itemName = "";
  // Removing a shelf in the shop leaves tab 5 unusable though every shelf item is sold.
  Own("item_addtea4", 0);
  // This refresh turns tab 5 back into a selling tab. The count is then restored without another
  // refresh, so the press reaches the sale while no shelf item is left to offer.
  screen_->ShelfButtonReset();
  Own("item_addtea4", 1);
  screen_->Change_Display(5);
  EXPECT_EQ(screen_->m_itemName, "");
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(KitchenScreenFixture, BuyingAShelfForHeartsPaysGrantsAndOpensItsTab) {
  game::ItemManager::instance()->Heart(100);
  // Pressing the add tab only asks; the purchase follows from the right button of the popup.
  screen_->Change_Display(2);
  ASSERT_NE(Popup(), nullptr);
  Popup()->OnRightButtonClick();
  // The price comes from the shop tables that the fixture loads: 100 hearts less 50 leaves 50.
  EXPECT_EQ(game::ItemManager::instance()->Heart(), 50);
  EXPECT_EQ(Info("item_addtea1")->m_iItemCount, 1);
  EXPECT_TRUE(Tab(2)->Is_Active());
  EXPECT_TRUE(Tab(3)->gameObject()->activeSelf());
  // The first shelf plus the one just bought, so the display has learned of the sale as well as
  // the tabs.
  EXPECT_EQ(display_->m_iUseShelfCount, 2);
}

TEST_F(KitchenScreenFixture, TooFewHeartsOpenTheCurrencyShopAndGrantNothing) {
  // One heart short of the price of 50, the edge at which the purchase must be refused.
  game::ItemManager::instance()->Heart(49);
  // Sets the offer by hand and buys directly, leaving out the tab and the popup.
  screen_->m_itemName = "item_addtea1";
  screen_->Buy_Item();
  EXPECT_EQ(game::ItemManager::instance()->Heart(), 49);
  EXPECT_EQ(Info("item_addtea1")->m_iItemCount, 0);
  EXPECT_EQ(Toasts().back(), game::PopupManager::instance()->GetOutputContext("toast_0002"));
  EXPECT_EQ(recorded::OpenedShop(), "currency/currency");
}

TEST_F(KitchenScreenFixture, AnOfferWithoutAShopRowIsNotSold) {
  // Plenty of hearts, so that a lack of them cannot be what stops the sale.
  game::ItemManager::instance()->Heart(1000);
  screen_->m_itemName = "Sugar";
  screen_->Buy_Item();
  // Sugar is a known item, while this name belongs to none; both must end without a payment.
  screen_->m_itemName = "no_such_item";
  screen_->Buy_Item();
  EXPECT_EQ(game::ItemManager::instance()->Heart(), 1000);
  EXPECT_EQ(Info("Sugar")->m_iItemCount, 0);
  // Nor may the purchase be handed on to the store.
  EXPECT_TRUE(recorded::Details("PurchaseManager", "BuyProductID").empty());
}

TEST_F(KitchenScreenFixture, NameSwitchFlipsSavesAndReachesTheDisplays) {
  EXPECT_TRUE(screen_->DisplayText());  // no saved value: names shown
  EXPECT_FLOAT_EQ(screen_->m_displaySlider->value(), 1.0f);
  screen_->OnClick_TextButton();
  EXPECT_FALSE(screen_->DisplayText());
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("DisplayText"), "False");
  EXPECT_FLOAT_EQ(screen_->m_displaySlider->value(), 0.0f);
  EXPECT_FALSE(screen_->m_onText->activeSelf());
  // Restarts on the same data folder, so the switch has to come back from the saved "False" and
  // not from the default, which is on.
  Start();
  EXPECT_FALSE(screen_->DisplayText());
  screen_->OnClick_TextButton();
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("DisplayText"), "True");
}

TEST_F(KitchenScreenFixture, RelocateSwitchShowsItsModesButtons) {
  engine::GameObject* reset = screen_->m_resetButton->gameObject();
  // The starting state is asserted, so that the checks after the switch prove a change.
  ASSERT_FALSE(reset->activeSelf());
  ASSERT_FALSE(screen_->m_textButton->activeSelf());
  ASSERT_TRUE(screen_->m_howtoBtn->activeSelf());

  screen_->Set_RelocateMode();
  EXPECT_TRUE(kitchen_->IsRelocatedMode());
  EXPECT_TRUE(reset->activeSelf());
  EXPECT_TRUE(screen_->m_textButton->activeSelf());
  EXPECT_FALSE(screen_->m_howtoBtn->activeSelf());
  EXPECT_FALSE(screen_->m_washButton->activeSelf());
  EXPECT_TRUE(screen_->m_book->IsOpen());
  EXPECT_FLOAT_EQ(screen_->m_btnRelocate->m_slider->value(), 1.0f);
  // The clear button grows in from nothing.
  EXPECT_LT(reset->transform()->localScale().x, 0.5f);
  // Thirty frames are half a second, enough for the growth to finish.
  Step(30);
  EXPECT_NEAR(reset->transform()->localScale().x, 1.0f, 1e-3f);

  // The same call leaves the mode, and everything checked above has to return to its starting
  // state.
  screen_->Set_RelocateMode();
  EXPECT_FALSE(kitchen_->IsRelocatedMode());
  EXPECT_FALSE(reset->activeSelf());
  EXPECT_FALSE(screen_->m_textButton->activeSelf());
  EXPECT_TRUE(screen_->m_howtoBtn->activeSelf());
  EXPECT_TRUE(screen_->m_washButton->activeSelf());
  EXPECT_FALSE(screen_->m_book->IsOpen());
  EXPECT_FLOAT_EQ(screen_->m_btnRelocate->m_slider->value(), 0.0f);
}

TEST_F(KitchenScreenFixture, RelocateModeHidesTheCupBeingFilledAndGivesItBack) {
  Own("Cup_Basic", 1);
  // Tapping a cup starts the filling, which is what makes the manufactory active.
  ASSERT_TRUE(screen_->DisplaySlot_Clicked(Info("Cup_Basic")));
  ASSERT_TRUE(screen_->Manufactory_Active());
  screen_->Set_RelocateMode();
  EXPECT_FALSE(screen_->Manufactory_Active());
  EXPECT_FALSE(Shown(main_->m_inventory));
  screen_->Set_RelocateMode();
  EXPECT_TRUE(screen_->Manufactory_Active());
  // The cup code is unchanged, so the mode hid the cup without emptying it.
  EXPECT_EQ(screen_->m_kitchen_Manufactory->CUPCODE(), Code("Cup_Basic"));
}

TEST_F(KitchenScreenFixture, RelocateSwitchIsIgnoredUnderTheTutorialScreen) {
  // The fixture keeps this screen hidden; showing it is all that differs from the test where the
  // switch works.
  tutorial_->SetActive(true);
  screen_->Set_RelocateMode();
  EXPECT_FALSE(kitchen_->IsRelocatedMode());
  EXPECT_FALSE(screen_->m_resetButton->gameObject()->activeSelf());
}

TEST_F(KitchenScreenFixture, ClearDisplayAsksThenEmptiesOnlyTheShownDisplay) {
  Own("machine_refridgerator", 1);
  // Own only changes the count, so the kitchen must recount its displays before Milk has a
  // refrigerator to go to.
  kitchen_->Refresh_ShelfCount();
  Place("Water_Hot");
  Place("Milk");  // a refrigerator material
  ASSERT_FALSE(game::SaveManager::instance()->Get_KichenDisplayInfo(0)[0] == 0);
  screen_->Set_RelocateMode();
  screen_->OnClick_Reset();
  ASSERT_NE(Popup(), nullptr);
  // Asking must not clear anything yet; the layout goes only once the popup's right button is
  // pressed.
  EXPECT_FALSE(game::SaveManager::instance()->Get_KichenDisplayInfo(0)[0] == 0);
  Popup()->OnRightButtonClick();
  for (int code : game::SaveManager::instance()->Get_KichenDisplayInfo(0)) EXPECT_EQ(code, 0);
  // Milk stands in the refrigerator, which is not the shown display, so it has to survive.
  EXPECT_TRUE(kitchen_->Is_Display_Contain(Code("Milk")));
}

TEST_F(KitchenScreenFixture, OneBrewCountsOneMadeTeaForTheDailyAndEventQuests) {
  // The cup comes first, because a material is refused while there is no cup to pour it into.
  for (const char* item : {"Cup_Basic", "Water_Hot", "GreenTea_Leaf"}) {
    Own(item, 1);
    ASSERT_TRUE(screen_->DisplaySlot_Clicked(Info(item))) << item;
  }
  screen_->OnButtonCooking();
  const auto daily = recorded::Details("QuestManager", "Increase_RequireCount_Daily");
  // One record, not one for each layer poured.
  ASSERT_EQ(daily.size(), 1u);
  EXPECT_EQ(recorded::IntArg(daily[0], 0), static_cast<int>(game::QuestManager::TYPE::None));
  // The daily quest is given the tea's name, while the event quest below is given its numeric
  // code.
  EXPECT_EQ(recorded::Args(daily[0])[1], "Greentea_1");
  EXPECT_EQ(recorded::IntArg(daily[0], 2), 1);
  // Counts every recorded call on the controller, so a second call of another kind would fail here
  // too.
  ASSERT_EQ(engine::Recorder::Get().Count("EventQuestController"), 1);
  const auto events = recorded::Details("EventQuestController", "SetCondition_CurrentEventQuest_Item");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(recorded::IntArg(events[0], 1), Code("Greentea_1"));
}

TEST_F(KitchenScreenFixture, WashingWithNothingToWashSaysSoAndEmptiesTheCupWhenOneIsFilled) {
  auto* wash = screen_->m_washButton->GetComponent<game::UI_Kitchen_Wash>();
  ASSERT_NE(wash, nullptr);
  wash->OnClick();
  EXPECT_EQ(Toasts().back(), game::PopupManager::instance()->GetOutputContext("toast_0158"));
  // Remembered so that the second wash, which has a cup to empty, can be shown to add no message.
  const size_t toasts = Toasts().size();
  Own("Cup_Basic", 1);
  ASSERT_TRUE(screen_->DisplaySlot_Clicked(Info("Cup_Basic")));
  wash->OnClick();
  EXPECT_EQ(Toasts().size(), toasts);
  EXPECT_FALSE(screen_->m_kitchen_Manufactory->CUPCODE());
}

}  // namespace
