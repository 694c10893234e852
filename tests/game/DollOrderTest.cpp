/*
 * Checks what happens when a waiting customer is handed a doll from the tray: the ordered doll, a
 * wrong one, or a present nobody ordered. Ordering() prepares the customer and a hall, OnTray()
 * puts a doll on the tray, and Customer_Doll_Get() makes the exchange. Its results are read from
 * the money, the hall's buff gauge, the customer's menu check and the tray slot. A last test
 * follows a customer whose orders are rejected one after the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/hall/Area_Hall.h"
#include "game/hall/Hall_BillPopupUI.h"
#include "tests/game/ServingFixture.h"

namespace {

using game::Hall_Customer;
using Check = Hall_Customer::Menu_Check;

class DollOrderTest : public ServingFixture {
 protected:
  // A waiting customer in a real hall, ordering the shelf doll "Shelf_0_0" named Bunny.
  Hall_Customer* Ordering(bool wantsDoll = true) {
    // Each call creates a new hall and points hallArea_ at it, so the gauge has to be read after
    // Ordering(), not before. The customer is placed at seat 0 each time.
    hallArea_ = engine::GameObject::Create("Hall_First")->AddComponent<game::Area_Hall>();
    Hall_Customer* c = Waiting(0);
    c->m_area_Hall = hallArea_;
    if (wantsDoll) {
      c->m_strDollCode = "Shelf_0_0";
      c->m_strDollName = "Bunny";
    }
    return c;
  }
  // With the default hp of -1 the doll is a plain one; 0 or more makes it special.
  static game::SaveManager::SaveDollInfo Doll(const std::string& key, const std::string& name, int hp = -1) {
    game::SaveManager::SaveDollInfo d;
    d.m_strSlotKey = key;
    d.m_strDollName = name;
    d.m_iPartsCodes = {8101, 8102, 8103, 8104, 8105};
    d.m_iThreadCodes = {8003, 8003, 8003, 8003, 8003};
    d.m_hp = hp;
    return d;
  }
  game::Item_InventorySlot* OnTray(const game::SaveManager::SaveDollInfo& doll) {
    EXPECT_TRUE(Tray()->Inventory_Add(doll));
    // Searches from the last slot down and returns the first doll found. That is the doll just
    // added only while no higher slot holds an older one, so tests clear leftovers.
    for (int i = 3; i >= 0; --i) {
      if (Tray()->Slot(i)->DOLL_INFO()) return Tray()->Slot(i);
    }
    return nullptr;
  }
  game::Area_Hall* hallArea_ = nullptr;
};

TEST_F(DollOrderTest, TheOrderedDollFromTheTrayIsPaidAtOnceAndShownOnTheCoaster) {
  for (const auto feel : {Hall_Customer::Feel::SMILE, Hall_Customer::Feel::SATISFY}) {
    Hall_Customer* c = Ordering();
    c->m_eFeel = feel;
    const game::SaveManager::SaveDollInfo doll = Doll("Shelf_0_0", "Bunny");
    game::Item_InventorySlot* slot = OnTray(doll);
    Tray()->Select_Item(slot->INDEX(), true);
    const int before = Dollar();
    const int gauge = hallArea_->BuffGauge();
    ASSERT_TRUE(c->Customer_Doll_Get(slot));
    // Without this check, a price of zero would let the payment comparison pass with nothing paid.
    EXPECT_GT(game::Hall_BillPopupUI::Calculate_DollPrice(doll), 0);
    EXPECT_EQ(Dollar(), before + game::Hall_BillPopupUI::Calculate_DollPrice(doll));
    EXPECT_TRUE(c->DOLLCODE().empty());
    ASSERT_TRUE(c->m_coster->DOLL_INFO());
    EXPECT_EQ(c->m_coster->DOLL_INFO()->m_headCode, 8101);
    const bool happy = feel == Hall_Customer::Feel::SATISFY;
    EXPECT_EQ(c->m_eMenuCheck, happy ? Check::Happy_doll : Check::Good_doll);
    // A satisfied customer raises the gauge by 20, a merely smiling one by 10.
    EXPECT_EQ(hallArea_->BuffGauge(), gauge + (happy ? 20 : 10));
    EXPECT_TRUE(slot->IsEmpty());
  }
}

TEST_F(DollOrderTest, AnotherDollIsTakenUnpaidWithAFrownAndTheOrderIsGone) {
  Hall_Customer* c = Ordering();
  // Starts well above zero so that the loss of ten points can be seen in full.
  hallArea_->m_buffGauge = 50;
  game::Item_InventorySlot* slot = OnTray(Doll("Shelf_1_3", "Teddy"));
  const int before = Dollar();
  ASSERT_TRUE(c->Customer_Doll_Get(slot));
  EXPECT_EQ(Dollar(), before);
  EXPECT_EQ(c->m_eMenuCheck, Check::Miss_doll);
  EXPECT_EQ(hallArea_->BuffGauge(), 40);
  EXPECT_TRUE(c->DOLLCODE().empty());
}

TEST_F(DollOrderTest, ASpecialDollPaysGoldNowAndAHeartAMomentLater) {
  Hall_Customer* c = Ordering();
  game::Item_InventorySlot* slot = OnTray(Doll("Shelf_0_0", "Bunny", 60));
  const int gold = Dollar();
  const int hearts = game::ItemManager::instance()->Heart();
  ASSERT_TRUE(c->Customer_Doll_Get(slot));
  Frames(1);
  // The pay for a special doll is not one fixed sum, so the test checks its bounds. The heart must
  // not have arrived by this frame; it follows within the next half second.
  EXPECT_GE(Dollar() - gold, 3000);
  EXPECT_LE(Dollar() - gold, 3499);
  EXPECT_EQ(game::ItemManager::instance()->Heart(), hearts);
  Seconds(0.5f);
  EXPECT_EQ(game::ItemManager::instance()->Heart(), hearts + 1);
}

TEST_F(DollOrderTest, APresentDollIsTakenOnceAndItsKindDecidesTheReaction) {
  struct Case {
    int hp;
    Check check;
    int gauge;
    int hearts;
  };
  // An hp of 0 already counts as special: it gives 20 points and a heart, where a plain present
  // gives 10 and none.
  for (const Case& k : {Case{-1, Check::Present, 10, 0}, Case{0, Check::SpecialPresent, 20, 1}}) {
    Hall_Customer* c = Ordering(false);
    c->m_isRightDoll = true;  // the last customer at this seat took its ordered doll
    const int hearts = game::ItemManager::instance()->Heart();
    const int gauge = hallArea_->BuffGauge();
    ASSERT_TRUE(c->Customer_Doll_Get(OnTray(Doll("Shelf_2_0", "Gift", k.hp)))) << k.hp;
    EXPECT_EQ(c->m_eMenuCheck, k.check);
    EXPECT_EQ(hallArea_->BuffGauge(), gauge + k.gauge);
    EXPECT_EQ(game::ItemManager::instance()->Heart(), hearts + k.hearts);
    EXPECT_FALSE(c->m_isRightDoll);
    // Accepting the present sets the waiting time back to the customer's full patience.
    EXPECT_FLOAT_EQ(c->m_fTimeDelta, c->Patience());
    game::Item_InventorySlot* second = OnTray(Doll("Shelf_2_1", "Again"));
    EXPECT_FALSE(c->Customer_Doll_Get(second));
    EXPECT_FALSE(second->IsEmpty());
    // The refused doll is removed by hand; otherwise it would stay on the tray into the next case.
    Tray()->Select_Item(second->INDEX(), true);
    Tray()->Select_Empty();
  }
  // One entry for each accepted present; the two refused dolls add nothing.
  EXPECT_EQ(Daily(game::QuestManager::TYPE::Gift), (std::vector<std::string>{"doll_silhouette", "doll_silhouette"}));
}

TEST_F(DollOrderTest, RejectingTheDollLeavesTheTeaToWaitForAndRejectingBothSendsTheCustomerAway) {
  Hall_Customer* c = Ordering();
  // The argument selects the order: true rejects the doll, false the tea.
  c->Reject_Something(true);
  c->Change_State(State::REJECT);
  // Slightly longer than the rejection lasts, so the customer has already moved on to its next
  // state.
  Seconds(3.1f);
  EXPECT_EQ(c->STATE(), State::WAIT);
  c->Reject_Something(false);
  c->Change_State(State::REJECT);
  Seconds(3.1f);
  EXPECT_EQ(c->STATE(), State::OUT);
}

}  // namespace
