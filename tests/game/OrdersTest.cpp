/*
 * Seats customers in a hall and checks what each one asks for: a tea, a shelf doll, a quest, a
 * story chapter or plain water. Arrival fixes the customer's kind and runs Customer_Initialize,
 * where the choice is made, and the tests then read the result from the seat and from the bills on
 * the hall screen. The choice depends on the kitchen's recipe list, the doll shelf and shared
 * managers for quests, saves and events, so a test sets these before the customer arrives. Several
 * choices are random, which is why some tests repeat arrivals many times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollShelf.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/KitchenLayout.h"
#include "game/kitchen/Kitchen_Display.h"
#include "game/season/MileageShopManager.h"
#include "game/story/StoryManager.h"
#include "tests/game/RecordedCalls.h"
#include "tests/game/ServingFixture.h"

namespace {

using game::Hall_Customer;

// Four seats of one hall beside a kitchen whose displays hold what the test puts there, and a doll
// workshop whose shelf offers the keys the test lists.
class OrdersTest : public ServingFixture {
 protected:
  void SetUp() override {
    ServingFixture::SetUp();
    // A fixed seed makes the random choices the same on every run, so the loops that count orders
    // do not pass one time and fail the next.
    engine::Random::InitState(7);
    hallArea_ = engine::GameObject::Create("Hall_First")->AddComponent<game::Area_Hall>();
    for (int i = 0; i < 4; ++i) {
      Hall_Customer* seat = Hall_Customer::Create_Seat(hall_, i);
      seat->Initialize(hallArea_, hallScreen_, i);
      hallArea_->m_customers[static_cast<size_t>(i)] = seat;
    }
    engine::GameObject* kitchenArea = engine::GameObject::Create("Kitchen");
    display_ = game::KitchenLayout::Build_Displays(kitchenArea);
    kitchen_ = kitchenArea->AddComponent<game::Area_Kitchen>();
    // The display and the kitchen point at each other, and both links are set by hand here.
    display_->m_areaKitchen = kitchen_;
    kitchen_->m_display = display_;
    workshop_ = engine::GameObject::Create("Doll_Create")->AddComponent<game::Area_Doll>();
    game::AreaManager* areas = game::AreaManager::instance();
    // Registers the workshop so that code going through AreaManager can find its shelf. The hall
    // is not registered here; the test that needs it does so itself.
    areas->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(game::AreaManager::Area_Flag::Doll_Create))] = workshop_;
    // Lets the components start before the seats are initialized again. In the other order the
    // hall's start would replace the test's screen, and the bills checked later would not be on
    // it.
    Frames(2);
    // The hall hands its seats its own screen when it starts; the test's screen stands in for it.
    for (int i = 0; i < 4; ++i) hallArea_->m_customers[static_cast<size_t>(i)]->Initialize(hallArea_, hallScreen_, i);
  }
  // Owns the material and displays it, unless the first-run shelf already shows it.
  void Display(const std::string& name) {
    game::ItemManager::instance()->Add_Item(Info(name), 1);
    Info(name)->m_isBuying = true;
    if (display_->Is_Contain(Code(name))) return;
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(display_->Setting_Display_Menu(Code(name), true, game::ItemManager::instance()->Is_RefrigeratorMat(Code(name))));
  }
  // Setting m_iNextKind before Customer_Initialize fixes who comes. Kinds count from zero, so 6 is
  // customer7. The seat may still hold an earlier customer, whom the new one replaces.
  Hall_Customer* Arrival(int seat, int kind) {
    Hall_Customer* c = hallArea_->m_customers[static_cast<size_t>(seat)].get();
    c->gameObject()->SetActive(true);
    c->m_iNextKind = kind;
    c->Customer_Initialize();
    return c;
  }

  game::Area_Hall* hallArea_ = nullptr;
  game::Kitchen_Display* display_ = nullptr;
  game::Area_Kitchen* kitchen_ = nullptr;
  game::Area_Doll* workshop_ = nullptr;
};

TEST_F(OrdersTest, CustomersOrderTeasOfTheirListThatTheDisplaysCanMake) {
  for (const char* m : {"Cup_Basic", "Water_Hot", "GreenTea_Leaf", "BlackTea_Leaf"}) Display(m);
  // Comes after the displays are filled, because the recipes are worked out from what they hold.
  kitchen_->Initialize_Recipe();
  // customer7 drinks green tea among others, but not black tea.
  for (int i = 0; i < 30; ++i) {
    Hall_Customer* c = Arrival(i % 4, 6);
    EXPECT_EQ(c->MENUCODE(), Code("Greentea_1"));
    EXPECT_TRUE(c->DOLLCODE().empty());
    EXPECT_EQ(hallScreen_->m_bills[static_cast<size_t>(i % 4)].teaCode, Code("Greentea_1"));
  }
}

TEST_F(OrdersTest, WithNothingItCanMakeACustomerOrdersWater) {
  kitchen_->Initialize_Recipe();
  Hall_Customer* c = Arrival(0, 6);
  EXPECT_EQ(c->MENUCODE(), Code("Water_1"));
}

TEST_F(OrdersTest, DollOrdersTakeSellableShelfDollsNeverTheSameTwiceAndNeverFromAnimals) {
  kitchen_->Initialize_Recipe();
  // Runs before any doll is saved, to show that an empty shelf gives no doll order.
  for (int i = 0; i < 40; ++i) EXPECT_TRUE(Arrival(i % 4, 6)->DOLLCODE().empty()) << "no doll on the shelf";

  // One normal doll on the shelf's first place.
  game::SaveManager::instance()->Save_DollInfo("11", "Momo", {8101, 8102, 8103, 8104, 8105}, {8003, 8003, 8003, 8003, 8003},
                                               -1, false);
  // The doll was written straight to the save, so the shelf has to load again to offer it.
  workshop_->Shelf()->Load_Data();
  int dolls = 0;
  for (int i = 0; i < 80; ++i) {
    Arrival(i % 4, 6);
    int holders = 0;
    for (const auto& seat : hallArea_->m_customers) holders += seat->DOLLCODE() == "11" ? 1 : 0;
    EXPECT_LE(holders, 1);
    // Counts holders per round, so a doll that stays with one seat is counted again in later
    // rounds. The sum proves that some order was made, not how many.
    dolls += holders;
  }
  EXPECT_GT(dolls, 0);
  for (int i = 0; i < 40; ++i) {
    // Frees the doll first; otherwise an empty code could mean that another seat has it and not
    // that animals never ask.
    for (const auto& seat : hallArea_->m_customers) seat->m_strDollCode.clear();
    Hall_Customer* animal = Arrival(0, static_cast<int>(game::Area_Hall::Kind::Animal_1));
    EXPECT_TRUE(animal->DOLLCODE().empty());
    EXPECT_GT(animal->MENUCODE(), 0);
  }
}

TEST_F(OrdersTest, AShelfDollDeliveredToAQuestSendsAwayTheCustomerWhoOrderedIt) {
  kitchen_->Initialize_Recipe();
  game::SaveManager::instance()->Save_DollInfo("11", "Momo", {8101, 8102, 8103, 8104, 8105}, {8003, 8003, 8003, 8003, 8003},
                                               -1, false);
  game::AreaManager* areas = game::AreaManager::instance();
  // Removing a doll has to reach the customers, so the hall is registered with the area manager
  // for this test.
  areas->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(game::AreaManager::Area_Flag::Hall_First))] = hallArea_;
  Hall_Customer* waiting = Arrival(0, 6);
  Hall_Customer* other = Arrival(1, 6);
  // Doll orders are random, so the codes are written by hand: one customer certainly waits for
  // this doll and the other certainly does not.
  waiting->m_strDollCode = "11";
  other->m_strDollCode.clear();
  workshop_->Shelf()->Remove_Doll(-1, false);
  EXPECT_TRUE(game::DollShelf::IsFree("11"));
  EXPECT_EQ(waiting->STATE(), Hall_Customer::State::OUT);
  EXPECT_NE(other->STATE(), Hall_Customer::State::OUT);
}

TEST_F(OrdersTest, TheDailyQuestTeaIsNotOrderedWhenTheCustomerOrTheKitchenCannotHaveIt) {
  kitchen_->Initialize_Recipe();
  // Makes dailyTea the daily quest's tea and returns how many of 100 arrivals order it. For
  // Coffee_1 the needed item reads "Serve/Coffee_1".
  auto orders = [&](int dailyTea) {
    // A running daily quest that asks to serve that tea.
    game::QuestManager* quests = game::QuestManager::instance();
    game::questData& row = quests->QuestDataDic()["DQuest_0601"];
    row.kind = "DailyQuest";
    row.needitem = {"Serve/" + game::ItemManager::instance()->Get_ItemInfo(dailyTea)->m_strVariableName};
    quests->m_currentDailyQuestCode = "DQuest_0601";
    EXPECT_EQ(quests->Get_DailyQuestMenu(), dailyTea);
    int daily = 0;
    for (int i = 0; i < 100; ++i) daily += Arrival(i % 4, 6)->MENUCODE() == dailyTea ? 1 : 0;
    return daily;
  };
  // customer7 drinks coffee, which the kitchen cannot make, and never drinks black tea.
  kitchen_->m_iOrderList = {Code("Greentea_1"), Code("BlackTea_1")};
  EXPECT_EQ(orders(Code("Coffee_1")), 0);
  EXPECT_EQ(orders(Code("BlackTea_1")), 0);
}

TEST_F(OrdersTest, ARibbonCustomerBringsItsChapterInsteadOfAnOrderButNotDuringFever) {
  kitchen_->Initialize_Recipe();
  game::StoryManager* stories = game::StoryManager::instance();
  // customer7 has been served what its first chapter asks for.
  game::SaveManager::instance()->Save_GeneralInfo("customer7_require", "MintTea_1,3");
  // The fever arrival comes first because it leaves the saved requirement in place. The ribbon
  // customer empties it, so the other order would leave nothing to test.
  hallArea_->m_isBuffMode = true;
  hallArea_->m_fBuffTime = 100.0f;
  Hall_Customer* fever = Arrival(0, 6);
  EXPECT_FALSE(fever->IsStory());
  EXPECT_GT(fever->MENUCODE(), 0);

  hallArea_->m_isBuffMode = false;
  Hall_Customer* c = Arrival(1, 6);
  EXPECT_TRUE(c->IsStory());
  EXPECT_EQ(c->m_chapterName, "Chapter1");
  // -1 marks a customer without a tea order, and the bill carries the same value.
  EXPECT_EQ(c->MENUCODE(), -1);
  EXPECT_EQ(c->STATE(), State::ENTER);
  EXPECT_FLOAT_EQ(c->m_fTimeDelta, 15.0f);
  EXPECT_TRUE(c->m_storyStartButton->activeSelf());
  EXPECT_EQ(hallScreen_->m_bills[1].teaCode, -1);
  // Nobody brings a ribbon twice (the opening emptied the record), and the tap plays the chapter.
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("customer7_require"), "");
  Seconds(1.6f);
  c->IsStory(true);
  stories->Play_Story("customer7", c->m_chapterName, true, false);
  const auto played = recorded::Details("StoryManager", "Play_Story");
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(recorded::Args(played[0])[1], "Chapter1");
}

TEST_F(OrdersTest, AQuestCustomerTakesTheOwnersLooksAndOrdersNothing) {
  kitchen_->Initialize_Recipe();
  game::QuestManager* quests = game::QuestManager::instance();
  game::questData row;
  row.code = "NQuest_0100";
  // The owner's name decides the looks: Customer3 is kind 2, which replaces the 6 that Arrival
  // asks for.
  row.owner = "Customer3";
  quests->m_questDataDic[row.code] = row;
  game::questData tutor;
  tutor.code = "MQuest_0001";
  tutor.owner = "tutoman";
  quests->m_questDataDic[tutor.code] = tutor;

  // The counters allow an offer now, and the quest man's quest heads the line.
  quests->m_term = 0;
  // This quest's owner is not one of the customers, so the arrival stays ordinary and the offer
  // remains open. With NQuest_0100 at the head, the next arrival takes it and closes the offer.
  quests->m_MandatoryQuests = {"MQuest_0001"};
  Hall_Customer* ordinary = Arrival(0, 6);
  EXPECT_FALSE(ordinary->IsQuest());
  EXPECT_TRUE(quests->Can_Quest());

  quests->m_MandatoryQuests = {"NQuest_0100"};
  Hall_Customer* c = Arrival(1, 6);
  EXPECT_TRUE(c->IsQuest());
  EXPECT_EQ(c->CUSTOMER_KIND(), 2);
  EXPECT_EQ(c->MENUCODE(), -1);
  EXPECT_EQ(hallScreen_->m_bills[1].teaCode, -1);
  EXPECT_EQ(hallScreen_->m_questChats[1], "NQuest_0100");
  EXPECT_TRUE(quests->IsCurrentQuest("NQuest_0100"));
  EXPECT_FALSE(quests->Can_Quest());
}

TEST_F(OrdersTest, SoulsComeOnlyOnceTheFeatureIsOpenAndOnlyWithCustomersThePlayerCanSee) {
  kitchen_->Initialize_Recipe();
  const std::vector<std::string> visible = game::DataBaseManager::instance()->Get_Customers();
  for (int kind = 0; kind < 12; ++kind) {
    Hall_Customer* c = hallArea_->m_customers[0].get();
    // At 100 the draw cannot fail, so only the closed feature can keep the soul away.
    c->m_spawnOol = 100;
    Arrival(0, kind);
    EXPECT_FALSE(c->m_isOol) << "the feature is closed";
  }
  game::QuestManager::instance()->m_openFeatures.insert(game::QuestManager::OPEN::OOL);
  int souls = 0;
  for (int kind = 0; kind < 12; ++kind) {
    Hall_Customer* c = hallArea_->m_customers[0].get();
    c->m_spawnOol = 100;
    Arrival(0, kind);
    // The list is compared with the customer's name in lower case; without the conversion a
    // capital letter would hide a match.
    const bool seen = std::find(visible.begin(), visible.end(), game::TextUtil::ToLower(c->CustomerName())) != visible.end();
    EXPECT_EQ(c->m_isOol, seen) << c->CustomerName();
    souls += c->m_isOol ? 1 : 0;
    if (c->m_isOol) {
      EXPECT_TRUE(c->m_ool->activeSelf());
    }
  }
  // Both bounds are needed: they show that the loop met customers of each sort, seen and unseen.
  EXPECT_GT(souls, 0);
  EXPECT_LT(souls, 12);
  // A mileage event raises the chance for good.
  game::MileageShopManager::instance()->m_isEvent = true;
  Hall_Customer* c = Arrival(1, 6);
  EXPECT_EQ(c->m_spawnOol, 20);
  game::MileageShopManager::instance()->m_isEvent = false;
  // A second arrival after the event keeps 20, so the raised value stays with the seat.
  Arrival(1, 6);
  EXPECT_EQ(c->m_spawnOol, 20);
}

}  // namespace
