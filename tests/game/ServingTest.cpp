/*
 * Checks what serving a tea does: the price paid, the customer's reaction, the tray slot, and what
 * the quests, mini-quests, tutorial and story counts record. The price table runs twice, through
 * ServePrice::Of alone and through Serve_Menu on a seated customer, so the formula and its wiring
 * are held to the same numbers. A serve test brings a customer to its wait, then sets its order or
 * mood where these matter, then serves with plain codes or with a tray slot. The story tests first
 * replace a table, which restarts the game, and take their customer after that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/events/MiniQuestController.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/ServePrice.h"
#include "game/story/StoryManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/RecordedCalls.h"
#include "tests/game/ServingFixture.h"

namespace {

using game::Hall_Customer;
using Feel = Hall_Customer::Feel;
using Check = Hall_Customer::Menu_Check;
using Type = game::QuestManager::TYPE;

// Adds price control to the seated customers, so that expected prices rest on numbers set in the
// tests and not on the built item table.
class ServingTest : public ServingFixture {
 protected:
  // The tea and cup prices the serve adds up: tea + 2 x cup use price.
  void Prices(const std::string& tea, int teaPrice, const std::string& cup, int usePrice) {
    // The pointer leads to the entry the serve reads, so a price holds for later serves of the
    // same test until the next call. Both names must exist in the table, as the pointers are not
    // checked.
    Info(tea)->m_iPriceDollar = teaPrice;
    Info(cup)->m_iUsePrice = usePrice;
  }
};

struct PriceCase {
  int teaPrice;
  int usePrice;
  Feel feel;
  bool ordered;
  // (teaPrice + 2 x usePrice) times 1.1 for SATISFY, 1.0 for SMILE, 0.9 for ANNOYING or 0.6 for
  // ANGRY, cut to a whole number, then halved for the wrong tea. So 1000 + 2 x 100 = 1200, times
  // 0.9 is 1080, halved 540.
  int price;
};

// The served tea's price and the cup's use price, both teas at the same price.
const std::vector<PriceCase> kPriceCases = {
    {1000, 100, Feel::SATISFY, true, 1320}, {1000, 100, Feel::SMILE, true, 1200},
    {1000, 100, Feel::ANNOYING, true, 1080}, {1000, 100, Feel::ANGRY, true, 720},
    {1000, 100, Feel::SATISFY, false, 660}, {1000, 100, Feel::SMILE, false, 600},
    {1000, 100, Feel::ANNOYING, false, 540}, {1000, 100, Feel::ANGRY, false, 360},
    // 135 x 1.1 is 148.5 and truncates; the wrong tea halves the truncated price.
    {135, 0, Feel::SATISFY, true, 148},      {135, 0, Feel::SATISFY, false, 74},
};

TEST(ServePrice, ByMoodInSinglePrecisionAndHalvedForAnotherTea) {
  for (const PriceCase& pc : kPriceCases) {
    // The ordered tea costs the same as the served one, so a wrong tea differs from a right one by
    // isOrder alone.
    const int price = game::ServePrice::Of({.teaPrice = pc.teaPrice, .orderedTeaPrice = pc.teaPrice,
                                            .cupUsePrice = pc.usePrice, .feel = pc.feel, .isOrder = pc.ordered});
    EXPECT_EQ(price, pc.price) << pc.teaPrice << " " << Hall_Customer::Name(pc.feel) << (pc.ordered ? " ordered" : " wrong tea");
  }
}

// Carries a whole Serve, since these cases differ in which fields they set; a field left out keeps
// its default.
struct SpecialPriceCase {
  const char* what;
  game::ServePrice::Serve serve;
  int price;
};

TEST(ServePrice, TheHeartTeaIsPaidAsTheOrderAtFullMoodAndAPresentIsFree) {
  // The heart tea's own price of 5 must not enter the sum: (1000 + 2 x 100) x 1.1 = 1320, although
  // the customer is angry and isOrder is not set. When a serve is both heart tea and present, the
  // present wins and the price is 0.
  const std::vector<SpecialPriceCase> cases = {
      {"heart tea for an angry customer", {.teaPrice = 5, .orderedTeaPrice = 1000, .cupUsePrice = 100, .feel = Feel::ANGRY, .isHeartTea = true}, 1320},
      {"heart tea, order at 135", {.teaPrice = 5, .orderedTeaPrice = 135, .feel = Feel::ANNOYING, .isHeartTea = true}, 148},
      {"present", {.teaPrice = 1000, .cupUsePrice = 100, .feel = Feel::SATISFY, .isPresent = true}, 0},
      {"heart tea as a present", {.teaPrice = 5, .orderedTeaPrice = 1000, .isHeartTea = true, .isPresent = true}, 0},
  };
  for (const SpecialPriceCase& c : cases) EXPECT_EQ(game::ServePrice::Of(c.serve), c.price) << c.what;
}

// Runs the same table through a real serve, to show that Serve_Menu hands the mood, the prices and
// the order flag on to the formula.
TEST_F(ServingTest, ThePriceIsFixedInSinglePrecisionByMoodAndHalvedForAnotherTea) {
  int seat = 0;
  for (const PriceCase& pc : kPriceCases) {
    Prices("Greentea_1", pc.teaPrice, "Cup_Small_1", pc.usePrice);
    // The other tea gets the same price, so the expected number is the same whether the ordered or
    // the served tea is priced.
    Prices("BlackTea_1", pc.teaPrice, "Cup_Small_1", pc.usePrice);
    // Ten cases share four seats: the fifth case is at seat 0 again.
    Hall_Customer* c = Waiting(seat++ % 4);
    // Set after the walk-in, so whatever order and mood the customer arrived with are replaced
    // before the serve reads them.
    c->m_iMenuCode = Code("Greentea_1");
    c->m_eFeel = pc.feel;
    ASSERT_TRUE(c->Serve_Menu(Code("Cup_Small_1"), Code(pc.ordered ? "Greentea_1" : "BlackTea_1"), pc.ordered, false));
    EXPECT_EQ(c->m_iMenuPrice, pc.price) << Hall_Customer::Name(pc.feel) << (pc.ordered ? " ordered" : " wrong tea");
    // A serve clears the order; a test that serves the same customer again has to set m_iMenuCode
    // anew.
    EXPECT_EQ(c->MENUCODE(), -1);
    // The price must also reach the saved record of the seat, not just the live customer.
    EXPECT_EQ(Saved(c->m_iIndexNum).m_iMenuPrice, pc.price);
  }
}

TEST_F(ServingTest, TheHeartTeaCountsAsTheOrderAtFullMoodPricedByTheOrderedTea) {
  Prices("BlackTea_1", 1000, "Cup_Small_1", 100);
  Hall_Customer* c = Waiting(0);
  c->m_iMenuCode = Code("BlackTea_1");
  // At this mood an ordinary order would pay 1200 x 0.6 = 720; the 1320 below shows that the heart
  // tea raises the mood before the price is worked out.
  c->m_eFeel = Feel::ANGRY;
  game::Inventory* tray = Tray();
  game::Item_InventorySlot* slot = OnTray("HeartTea_1");
  // Selected first, so that the last check can tell whether the serve ends the selection too.
  tray->Select_Item(slot->INDEX(), true);
  ASSERT_TRUE(c->Customer_Tea_Get(slot));
  EXPECT_EQ(c->m_iMenuPrice, 1320);
  EXPECT_EQ(c->m_eFeel, Feel::SATISFY);
  EXPECT_EQ(c->m_eMenuCheck, Check::Happy_tea);
  // The quest report names the tea that was served, not the BlackTea_1 that was ordered.
  EXPECT_EQ(Daily(Type::Serve), std::vector<std::string>{"HeartTea_1"});
  // The tray slot went with the tea.
  EXPECT_TRUE(slot->IsEmpty());
  EXPECT_FALSE(tray->Select_ItemSlot());
}

// One satisfied serve in ten gives a heart, but never the heart tea's.
TEST_F(ServingTest, ASatisfiedOrderSometimesGivesAHeartButTheHeartTeaNever) {
  // A fixed seed makes the draws repeat from run to run. At one in ten, 60 serves without a heart
  // would have a chance of about 0.2 percent.
  engine::Random::InitState(11);
  game::ItemManager* items = game::ItemManager::instance();
  auto hearts = [&](const std::string& tea) {
    // Hearts are measured as a difference, so those won in the first run do not count in the
    // second.
    const int before = items->Heart();
    Hall_Customer* c = Waiting(0);
    for (int i = 0; i < 60; ++i) {
      // Order and mood are set on each pass, because the serve before has cleared the order and
      // the draw needs a satisfied customer.
      c->m_iMenuCode = Code("Greentea_1");
      c->m_eFeel = Feel::SATISFY;
      // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void and this
      // lambda returns a number.
      EXPECT_TRUE(c->Serve_Menu(Code("Cup_Small_1"), Code(tea), true, false));
    }
    return items->Heart() - before;
  };
  EXPECT_GT(hearts("Greentea_1"), 0);
  EXPECT_EQ(hearts("HeartTea_1"), 0);
}

TEST_F(ServingTest, TheReactionTellsAnotherFormOfTheOrderedTeaFromAnotherTea) {
  struct Case {
    const char* ordered;
    const char* served;
    Check check;
  };
  // The form that was ordered picks the reaction: _2 ordered and _1 given is Miss_Ice, the reverse
  // is Miss_Hot. Names that differ before the suffix give Miss_Tea.
  const std::vector<Case> cases = {{"Greentea_2", "Greentea_1", Check::Miss_Ice},
                                   {"Greentea_1", "Greentea_2", Check::Miss_Hot},
                                   {"Greentea_1", "BlackTea_1", Check::Miss_Tea}};
  for (const Case& rc : cases) {
    Hall_Customer* c = Waiting(0);
    c->m_iMenuCode = Code(rc.ordered);
    // The order flag is false in all three cases, so the customer has to compare the codes to find
    // the reaction.
    ASSERT_TRUE(c->Serve_Menu(Code("Cup_Small_1"), Code(rc.served), false, false));
    EXPECT_EQ(c->m_eMenuCheck, rc.check) << rc.ordered << " / " << rc.served;
  }
}

TEST_F(ServingTest, ACustomerRefusesDishesAndServesOutsideItsWait) {
  Hall_Customer* entering = Arrive(0, 6);
  game::Item_InventorySlot* tea = OnTray("Greentea_1");
  // Checked before Waiting(1), which lets 1.6 seconds pass, so this customer is still on its way
  // in.
  EXPECT_FALSE(entering->Customer_Tea_Get(tea));
  Hall_Customer* c = Waiting(1);
  game::Item_InventorySlot* dishes = OnTray("Tea_dishes");
  EXPECT_FALSE(c->Customer_Tea_Get(dishes));
  // A null slot is refused like a wrong one and must not crash.
  EXPECT_FALSE(c->Customer_Tea_Get(nullptr));
  // A quest customer takes no tea; the flag is cleared again so that the last serve can go
  // through.
  c->IsQuest(true);
  EXPECT_FALSE(c->Customer_Tea_Get(tea));
  c->IsQuest(false);
  EXPECT_FALSE(tea->IsEmpty());
  EXPECT_FALSE(dishes->IsEmpty());
  EXPECT_EQ(c->STATE(), State::WAIT);
  // The same tea is accepted now, so the refusals above came from the customer's state and left
  // the tea usable.
  EXPECT_TRUE(c->Customer_Tea_Get(tea));
}

TEST_F(ServingTest, APresentIsFreeCountedAsAGiftAndTakenOncePerCustomer) {
  Hall_Customer* c = Waiting(0);
  // No tea is ordered, just a doll, and that turns a served tea into a present.
  c->m_iMenuCode = -1;
  c->m_strDollCode = "Shelf_0_0";
  // A leftover price, to show that a present writes 0 and does not keep the old amount.
  c->m_iMenuPrice = 900;  // the last serve at this seat
  ASSERT_TRUE(c->Customer_Tea_Get(OnTray("Greentea_1")));
  EXPECT_EQ(c->m_iMenuPrice, 0);
  EXPECT_EQ(c->m_eMenuCheck, Check::Present);
  // One present makes two Gift reports in this order and no Serve report.
  EXPECT_EQ(Daily(Type::Gift), (std::vector<std::string>{"Greentea_1", "cup_silhouette"}));
  EXPECT_TRUE(Daily(Type::Serve).empty());
  // The patience starts again for the doll still ordered.
  EXPECT_FLOAT_EQ(c->m_fTimeDelta, c->Patience());
  // Cleared by hand, so the second refusal cannot come from a reaction still running.
  c->m_isTakeReaction = false;
  game::Item_InventorySlot* second = OnTray("BlackTea_1");
  EXPECT_FALSE(c->Customer_Tea_Get(second));
  EXPECT_FALSE(second->IsEmpty());
}

TEST_F(ServingTest, TheOrderedTeaCountsForTheQuestsMiniQuestsAndTutorialAnotherTeaOnlyAsAnyServe) {
  Hall_Customer* c = Waiting(0);
  c->m_iMenuCode = Code("FreshLeaf_1");
  // A running mini-quest theme with a quest for exactly that tea.
  game::MiniQuestController* mini = game::MiniQuestController::instance();
  game::Database_MiniQuest::ThemeData theme;
  theme.m_code = "ServeTheme";
  game::Database_MiniQuest::MiniGameQuestData row;
  row.m_code = "ServeTheme_Q";
  row.m_conditionItem = "FreshLeaf_1";
  // Five are asked for, so one serve leaves the mini-quest open with its count at 1.
  row.m_conditionCount = 5;
  theme.m_questDataDict.emplace_back(row.m_code, row);
  mini->m_themeData = theme;
  mini->m_startTime = 0.0f;
  // Called once the theme is in place, since it sets up the quests that QuestDict() returns below.
  mini->Set_QuestData();
  ASSERT_TRUE(c->Serve_Menu(Code("Cup_Small_1"), Code("FreshLeaf_1"), true, false));
  EXPECT_EQ(Daily(Type::Serve), std::vector<std::string>{"FreshLeaf_1"});
  EXPECT_EQ(Daily(Type::AnyServe), std::vector<std::string>{"FreshLeaf_1"});
  auto events = [] { return recorded::FirstArgs("EventQuestController"); };
  // Stops the test here if nothing was recorded, because the next lines read entry 0.
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0], "AnyServe/{해금된 완성차}");
  EXPECT_EQ(recorded::IntArg(recorded::Details("EventQuestController", "SetCondition_CurrentEventQuest_Item")[0], 1),
            Code("FreshLeaf_1"));
  EXPECT_EQ(mini->QuestDict().front().second.SaveInfo().m_count, 1);
  // Other conditions may be reported by the same serve, so the test looks for these two and does
  // not compare the whole list.
  const auto counted = recorded::Enums<game::TutorialManager::TUTO_CONDITION>("TutorialManager", "Check_Condition");
  using Cond = game::TutorialManager::TUTO_CONDITION;
  EXPECT_NE(std::find(counted.begin(), counted.end(), Cond::SELL_ANY_TEA), counted.end());
  EXPECT_NE(std::find(counted.begin(), counted.end(), Cond::FRESH_TEA), counted.end());

  Hall_Customer* other = Waiting(1);
  other->m_iMenuCode = Code("Greentea_1");
  ASSERT_TRUE(other->Serve_Menu(Code("Cup_Small_1"), Code("BlackTea_1"), false, false));
  // The recorder is not cleared between the two serves, so an unchanged size means that the wrong
  // tea added nothing.
  EXPECT_EQ(Daily(Type::Serve).size(), 1u);
  EXPECT_EQ(Daily(Type::AnyServe), (std::vector<std::string>{"FreshLeaf_1", "BlackTea_1"}));
  EXPECT_EQ(events().size(), 1u);
  // A wrong tea reaches no mini-quest.
  EXPECT_EQ(mini->QuestDict().front().second.SaveInfo().m_count, 1);
}

TEST_F(ServingTest, DuringATutorialTheServedCustomerLeavesItsCupAtOnce) {
  Hall_Customer* c = Waiting(0);
  // Switched on after the walk-in, so the flag affects the serve alone.
  game::TutorialManager::instance()->m_isTuto = true;
  ASSERT_TRUE(c->Serve_Menu(Code("Cup_Small_1"), c->MENUCODE(), true, false));
  // No time passes between the serve and this check: the state changes within Serve_Menu itself.
  EXPECT_EQ(c->STATE(), State::Dirty);
  EXPECT_TRUE(c->m_coster->CanTake());
}

// ---- story requirement and present counts ----

class StoryCountTest : public ServingFixture {
 protected:
  // customer10's first chapter asks for these deliveries and presents.
  void Chapter(const std::string& require, const std::string& present) {
    // TableOverride() restarts the game, so a customer taken before this call belongs to the run
    // that ended; take a new one afterwards. Saved counts survive it.
    TableOverride("Json_customer10_Story_kor.json", R"({"Chapter1_00": {"Key": "0", "Chapter": "Chapter1",
      "TitleCode": "customer10_Chapter1", "SubInfo": "", "KorContext": "t", "EngContext": "", "Templet": "Title",
      "Resource": "", "RequireStory": "", "RequireItem": ")" + require + R"(", "RequireItemCount": "3",
      "RequirePresent": ")" + present + R"(", "RequirePresentCount": "1", "Note": ""}})");
  }
  // Kind 9 is the customer whose counts are saved under customer10.
  Hall_Customer* Customer10() { return Waiting(0, 9); }
  static std::string Value(const std::string& key) { return game::SaveManager::instance()->Get_GeneralInfo(key); }
};

TEST_F(StoryCountTest, AnotherGradeOfAWantedTeaCountsAsTheWantedOneOrAsBothGrades) {
  Chapter("BraveTea_1,Cocoa_1", "");
  Hall_Customer* c = Customer10();
  // BraveTea_2 is not on the list but BraveTea_1 is, so it counts there. Greentea_1 has no
  // relative on the list and changes nothing.
  c->Set_RequiretInfo("BraveTea_2", "");
  EXPECT_EQ(Value("customer10_require"), "BraveTea_1,1");
  c->Set_RequiretInfo("Greentea_1", "");
  EXPECT_EQ(Value("customer10_require"), "BraveTea_1,1");
  c->Set_RequiretInfo("Cocoa_1", "");
  c->Set_RequiretInfo("BraveTea_1", "");
  // Entries are name,count joined by a slash, in the order of their first count; a repeat raises
  // the number in place.
  EXPECT_EQ(Value("customer10_require"), "BraveTea_1,2/Cocoa_1,1");

  Chapter("BraveTea_1,BraveTea_2", "");
  c = Customer10();
  c->Set_RequiretInfo("BraveTea_2", "");
  // With both grades listed, one BraveTea_2 counts twice: BraveTea_1 goes from 2 to 3 and
  // BraveTea_2 starts at 1. Cocoa_1 stays although the new list no longer asks for it.
  EXPECT_EQ(Value("customer10_require"), "BraveTea_1,3/Cocoa_1,1/BraveTea_2,1");
}

TEST_F(StoryCountTest, ACaughtSoulCountsAsTheWordTheListUses) {
  for (const char* word : {"우울", "우울이"}) {
    Chapter(word, "");
    Customer10()->Set_RequiretInfo("우울", "");
    EXPECT_EQ(Value("customer10_require"), std::string(word) + ",1");
    // Counts outlive the restart in Chapter(), so without this the second word would be added
    // behind the first one's entry.
    game::SaveManager::instance()->Save_GeneralInfo("customer10_require", "");
  }
}

TEST_F(StoryCountTest, PresentsCountOnlyWhenTheListHoldsThemExactlyAndUnreadableCountsStartAgain) {
  Chapter("Cocoa_1", "Greentea_1");
  Hall_Customer* c = Customer10();
  // Unlike a delivery, a present of another grade counts for nothing.
  c->Set_PresentInfo("Greentea_2", "");
  EXPECT_EQ(Value("customer10_present"), "");
  c->m_iMenuCode = -1;
  c->m_strDollCode = "Shelf_0_0";
  ASSERT_TRUE(c->Serve_Menu(Code("Cup_Small_1"), Code("Greentea_1"), false, true));
  EXPECT_EQ(Value("customer10_present"), "Greentea_1,1");
  // customer10's chats ask for no presents.
  EXPECT_EQ(Value("customer10_presentChat"), "");
  // The x cannot be read as a number, so the count starts from 0 and the next present makes it 1.
  game::SaveManager::instance()->Save_GeneralInfo("customer10_present", "Greentea_1,x");
  c->Save_CustomerItemInfo("Greentea_1", "_present");
  EXPECT_EQ(Value("customer10_present"), "Greentea_1,1");
}

TEST_F(StoryCountTest, TheOrderedTeaCountsForStoriesAndAsADrinkForChats) {
  Chapter("Cocoa_1", "");
  Hall_Customer* c = Customer10();
  c->m_iMenuCode = Code("Cocoa_1");
  // One serve writes two keys: the story count under the tea's name and the chat count under the
  // general word for a drink.
  ASSERT_TRUE(c->Serve_Menu(Code("Cup_Small_1"), Code("Cocoa_1"), true, false));
  EXPECT_EQ(Value("customer10_require"), "Cocoa_1,1");
  EXPECT_EQ(Value("customer10_requireChat"), "음료,1");
  // A restart keeps the counts.
  Restart();
  EXPECT_EQ(Value("customer10_requireChat"), "음료,1");
}

}  // namespace
