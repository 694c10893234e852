/*
 * Taps, serves and reopens the coaster of a seat and checks what each act does to the customer,
 * the tray and the dollars. LeftItsCup makes the usual start: a customer in the Dirty state whose
 * cup and price lie on the coaster. A successful tap moves the cup into a tray slot, pays the
 * price and turns the customer Empty; a refused one must change none of these, so the tests look
 * at all three sides. Dollars are compared with an amount read just before the tap, so the opening
 * balance does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "tests/game/RecordedCalls.h"
#include "tests/game/ServingFixture.h"

namespace {

using game::Hall_Coster;
using game::Hall_Customer;
using Type = game::QuestManager::TYPE;

class CoasterTest : public ServingFixture {
 protected:
  // A customer who drank the tea and left its cup and the price on the coaster.
  Hall_Customer* LeftItsCup(int seat, int price) {
    Hall_Customer* c = Waiting(seat);
    EXPECT_TRUE(c->Serve_Menu(Code("Cup_Middle_1"), c->MENUCODE(), true, false));
    // The price goes in before the change to Dirty, because the coaster's m_iTeaPrice is expected
    // to hold it from then on.
    c->m_iMenuPrice = price;
    c->Change_State(State::Dirty);
    return c;
  }
  void Fill(int teas) {
    for (int i = 0; i < teas; ++i) OnTray("Greentea_1");
  }
};

TEST_F(CoasterTest, ATapWithRoomOnTheTrayTakesTheDirtyCupAndPaysTheFixedPrice) {
  Hall_Customer* c = LeftItsCup(0, 1320);
  Hall_Coster* coaster = c->m_coster.get();
  EXPECT_TRUE(coaster->IsDrinkShown());
  EXPECT_TRUE(coaster->IsMoneyShown());
  const int before = Dollar();
  coaster->Tap();
  EXPECT_EQ(Dollar(), before + 1320);
  EXPECT_EQ(Tray()->TEA_CODE(0), Code("Tea_dishes"));
  EXPECT_EQ(Tray()->CUP_CODE(0), Code("Cup_Middle_1"));
  // One payment is recorded once under the currency's name; the amount itself is kept separately,
  // as text in EarningAmount.
  EXPECT_EQ(Daily(Type::Earn), std::vector<std::string>{"Dollar"});
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("EarningAmount"), "1320");
  EXPECT_EQ(engine::Recorder::Get().Last("UI_Main", "Instantiate_Toast"), "Dollar 1320");
  EXPECT_EQ(c->STATE(), State::Empty);
  EXPECT_FALSE(coaster->IsDrinkShown());
  EXPECT_FALSE(coaster->IsMoneyShown());
  EXPECT_EQ(coaster->m_iTeaPrice, 0);
  // Nothing is left to pay for.
  coaster->Tap();
  EXPECT_EQ(Dollar(), before + 1320);
  EXPECT_TRUE(Tray()->Slot(1)->IsEmpty());
}

TEST_F(CoasterTest, AFullTrayLeavesTheCupAndTheMoneyOnTheCoasterUntilThereIsRoom) {
  Hall_Customer* c = LeftItsCup(1, 600);
  Fill(4);
  const int before = Dollar();
  c->m_coster->Tap();
  EXPECT_TRUE(Toasted("toast_0008"));
  EXPECT_EQ(Dollar(), before);
  EXPECT_EQ(c->STATE(), State::Dirty);
  EXPECT_TRUE(c->m_coster->IsDrinkShown());
  EXPECT_EQ(c->m_coster->m_iTeaPrice, 600);
  // Frees a slot in the middle, so the cup has to land in slot 2 while teas still stand in 0, 1
  // and 3.
  Tray()->Select_Item(2, true);
  Tray()->Select_Empty();
  c->m_coster->Tap();
  EXPECT_EQ(Dollar(), before + 600);
  EXPECT_EQ(Tray()->TEA_CODE(2), Code("Tea_dishes"));
}

TEST_F(CoasterTest, APresentsPriceOfNothingStillClearsTheCoaster) {
  Hall_Customer* c = LeftItsCup(0, 0);
  const int before = Dollar();
  c->m_coster->Tap();
  EXPECT_EQ(Dollar(), before);
  EXPECT_EQ(Tray()->TEA_CODE(0), Code("Tea_dishes"));
  EXPECT_EQ(c->STATE(), State::Empty);
}

// The codes of the last cup used to stay behind: a coaster shown again for a waiting customer must
// neither make a cup out of nothing nor send the customer away.
TEST_F(CoasterTest, ACoasterWhoseCustomerIsNotDirtyPaysNothingAndMovesNoCup) {
  Hall_Customer* c = LeftItsCup(0, 700);
  c->m_coster->Tap();
  ASSERT_EQ(c->STATE(), State::Empty);
  Tray()->Select_Item(0, true);
  Tray()->Select_Empty();
  c->gameObject()->SetActive(true);
  c->Customer_Initialize();
  Seconds(1.6f);
  ASSERT_EQ(c->STATE(), State::WAIT);
  c->m_coster->TurnOn_Coaster();
  EXPECT_FALSE(c->m_coster->IsDrinkShown());
  // Puts codes and a price on the coaster by hand, so that only the WAIT state is left to stop the
  // tap from paying 500.
  c->m_coster->Set_Coster(Code("Cup_Small_1"), Code("Tea_dishes"), 500);
  const int before = Dollar();
  c->m_coster->Tap();
  EXPECT_EQ(Dollar(), before);
  EXPECT_TRUE(Tray()->Slot(0)->IsEmpty());
  EXPECT_EQ(c->STATE(), State::WAIT);
}

TEST_F(CoasterTest, TheClosedSignReopensTheSeatOnlyForATapThatBeganThereAndStayedATap) {
  Hall_Customer* c = Waiting(0);
  c->Set_Close();
  Hall_Coster* coaster = c->m_coster.get();
  ASSERT_TRUE(coaster->IsClosed());
  coaster->m_isClick = false;  // the touch became a strip swipe
  coaster->Tap();
  EXPECT_TRUE(coaster->IsClosed());
  EXPECT_EQ(c->STATE(), State::CLOSE);
  coaster->m_isClick = true;
  coaster->Tap();
  EXPECT_FALSE(coaster->IsClosed());
  EXPECT_EQ(c->STATE(), State::Empty);
  EXPECT_TRUE(Toasted("toast_0262"));
}

TEST_F(CoasterTest, UnknownCodesLeaveTheCoasterAsItWas) {
  Hall_Customer* c = LeftItsCup(0, 300);
  // One unknown cup code refuses the whole call: the known tea code beside it does not help, and
  // the price stays 300 instead of 5.
  c->m_coster->Set_Coster(987654, Code("Tea_dishes"), 5);
  EXPECT_EQ(c->m_coster->m_iCupCode, Code("Cup_Middle_1"));
  EXPECT_EQ(c->m_coster->m_iTeaPrice, 300);
}

TEST_F(CoasterTest, ACupDroppedOnTheCoasterIsServedToTheSeatsCustomer) {
  Hall_Customer* c = Waiting(0);
  game::Item_InventorySlot* slot = OnTray("Greentea_1");
  c->m_iMenuCode = Code("Greentea_1");
  // The tray selects the dropped slot before it offers it.
  Tray()->Select_Item(slot->INDEX(), true);
  EXPECT_TRUE(c->m_coster->Serve_Item(slot));
  // A served order reads -1, while the tray slot it came from reads 0.
  EXPECT_EQ(c->MENUCODE(), -1);
  EXPECT_EQ(c->m_iTeaCode, Code("Greentea_1"));
  EXPECT_TRUE(slot->IsEmpty());
  EXPECT_EQ(Tray()->TEA_CODE(0), 0);
}

TEST_F(CoasterTest, ADirtyCoasterComesBackAfterARestartAndStillPays) {
  LeftItsCup(2, 1080);
  Restart();
  // The customer is fetched anew after the restart, and Load_Customer must bring back state, cup
  // and price before the tap can pay.
  Hall_Customer* c = Seat(2);
  c->Load_Customer();
  ASSERT_EQ(c->STATE(), State::Dirty);
  const int before = Dollar();
  c->m_coster->Tap();
  EXPECT_EQ(Dollar(), before + 1080);
  EXPECT_EQ(Saved(2).m_strState, "Empty");
}

}  // namespace
