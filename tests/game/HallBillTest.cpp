#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UIManager.h"
#include "game/hall/Area.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/BillChatBox.h"
#include "game/hall/Hall_Bill.h"
#include "game/hall/Hall_BillButton.h"
#include "game/hall/Hall_BillPopupUI.h"
#include "game/quest/QuestManager.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/ServingFixture.h"

namespace {

using game::Hall_BillButton;
using game::Hall_Customer;
using game::TutorialManager;
using Flag = game::AreaManager::Area_Flag;

// Both halls on the strip, four seats of the first hall's list, and the hall screen over them.
class HallBillTest : public ServingFixture {
 protected:
  void SetUp() override {
    ServingFixture::SetUp();
    game::AreaManager* areas = game::AreaManager::instance();
    hallArea_ = engine::GameObject::Create("Hall_First")->AddComponent<game::Area_Hall>();
    game::Area* second = engine::GameObject::Create("Hall_Sceond")->AddComponent<game::Area>();
    areas->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(Flag::Hall_First))] = hallArea_;
    areas->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(Flag::Hall_Sceond))] = second;
    areas->m_iUseAreaFlag |= static_cast<int>(Flag::Hall_First) | static_cast<int>(Flag::Hall_Sceond);
    for (int i = 0; i < 4; ++i) {
      Hall_Customer* seat = Hall_Customer::Create_Seat(hall_, i);
      seat->Initialize(hallArea_, hallScreen_, i);
      hallArea_->m_customers[static_cast<size_t>(i)] = seat;
    }
    Frames(2);
    for (int i = 0; i < 4; ++i) hallArea_->m_customers[static_cast<size_t>(i)]->Initialize(hallArea_, hallScreen_, i);
    Show(Flag::Hall_First);
  }
  static void Show(Flag hall) {
    game::AreaManager* areas = game::AreaManager::instance();
    areas->m_iCurrentArea = areas->Get_UseAreaIndex(hall);
  }
  // A customer of that kind waits at the seat with that tea ordered.
  Hall_Customer* Ordering(int seat, int kind, const std::string& tea) {
    Hall_Customer* c = hallArea_->m_customers[static_cast<size_t>(seat)].get();
    c->gameObject()->SetActive(true);
    c->m_iCustomerKind = kind;
    c->m_iMenuCode = tea.empty() ? -1 : Code(tea);
    c->STATE(State::WAIT);
    c->m_fTimeDelta = 60.0f;
    return c;
  }
  Hall_BillButton* Button(int seat) { return hallScreen_->Button_Of(seat); }
  static std::string Saved(const std::string& key) { return game::SaveManager::instance()->Get_GeneralInfo(key); }
  static void Played(TutorialManager::STATE state) { TutorialManager::instance()->m_tutorialCanStart[static_cast<int>(state)] = false; }
  game::Hall_BillPopupUI* Popup() { return hallScreen_->Bill_Popup(); }
  std::vector<bool> LinesShown() {
    std::vector<bool> shown;
    for (auto& line : Popup()->m_chatBoxList) shown.push_back(line && line->activeSelf());
    return shown;
  }
  bool HintBoxShown() { return Popup()->m_chatHint->gameObject()->activeSelf(); }

  game::Area_Hall* hallArea_ = nullptr;
};

TEST_F(HallBillTest, ATeaOrderIsRecordedOnItsSeatsButtonAndSaved) {
  Ordering(1, 6, "Greentea_1");
  hallScreen_->Init_Bill("", 1, Code("Greentea_1"), "", "");
  ASSERT_EQ(Button(1), hallScreen_->m_rightBillButton.get());
  const Hall_BillButton::Info& r = Button(1)->infos[1];
  EXPECT_EQ(r.m_customerName, "customer7");
  EXPECT_EQ(r.m_itemCode, Code("Greentea_1"));
  EXPECT_TRUE(r.m_dollKey.empty());
  // Before the planting tutorial, with the harvest closed, no order has a special line.
  EXPECT_EQ(r.m_menuDictNum, 0);
  EXPECT_EQ(Saved("order_Tea1"), "customer7/" + std::to_string(Code("Greentea_1")) + "/0/0");
  // The left button keeps no record of the right seats.
  EXPECT_TRUE(Button(0)->infos.empty() || Button(0)->infos[1].m_itemCode == -1);
}

TEST_F(HallBillTest, TheLineNumberFollowsTheTutorialGatesAndTheCustomerKind) {
  struct Case {
    const char* name;
    int given;
    bool plantPlayed;
    bool spinningHelpPlayed;
    int expected;
  } cases[] = {
      {"customer7", 3, false, false, 0},  // harvest not open yet
      {"customer7", 3, true, false, 1},   // repair closed: 2 or more becomes 1
      {"customer7", 1, true, false, 1},
      {"customer7", 0, true, false, 0},
      {"customer7", 3, true, true, 3},
      {"questman", 3, true, true, 0},
      {"animal_2", 0, false, false, 1},
      {"animal_2", 3, true, true, 1},
  };
  for (const Case& c : cases) {
    TutorialManager::instance()->m_tutorialCanStart.fill(true);
    if (c.plantPlayed) Played(TutorialManager::STATE::plant);
    if (c.spinningHelpPlayed) Played(TutorialManager::STATE::spinning_help);
    Button(0)->Init_Tea(c.name, 0, Code("Greentea_1"), c.given);
    EXPECT_EQ(Button(0)->infos[0].m_menuDictNum, c.expected) << c.name << " " << c.given << " " << c.plantPlayed;
  }
  // A tea-and-doll order has no tutorial gates.
  TutorialManager::instance()->m_tutorialCanStart.fill(true);
  Button(0)->Init("customer7", 0, Code("Greentea_1"), 3, "DollSlot_1", "Bunny");
  EXPECT_EQ(Button(0)->infos[0].m_menuDictNum, 3);
  Button(0)->Init("animal_1", 0, Code("Greentea_1"), 0, "DollSlot_1", "Bunny");
  EXPECT_EQ(Button(0)->infos[0].m_menuDictNum, 1);
  Button(0)->Init("questman", 0, Code("Greentea_1"), 2, "DollSlot_1", "Bunny");
  EXPECT_EQ(Button(0)->infos[0].m_menuDictNum, 0);
}

TEST_F(HallBillTest, ADollOnlyOrderLeavesTheSavedTeaOrderAsItWas) {
  Button(0)->Init_Tea("customer7", 2, Code("Greentea_1"), 0);
  const std::string before = Saved("order_Tea2");
  Button(0)->Init_Doll("customer8", 2, "DollSlot_3", "Bear");
  EXPECT_EQ(Saved("order_Tea2"), before);
  EXPECT_EQ(Button(0)->infos[2].m_itemCode, -1);
  EXPECT_EQ(Button(0)->infos[2].m_dollKey, "DollSlot_3");
  // Restoring that seat without a tea does not read the saved order.
  EXPECT_FALSE(hallScreen_->Load_TeaBill(2, -1));
}

TEST_F(HallBillTest, TheSavedOrderComesBackAndCountsItsHintSteps) {
  game::SaveManager* save = game::SaveManager::instance();
  save->Save_GeneralInfo("order_Tea3", "customer9/1001/2/1");
  EXPECT_TRUE(hallScreen_->Load_TeaBill(3, 1001));
  const Hall_BillButton::Info& r = Button(3)->infos[3];
  EXPECT_EQ(r.m_customerName, "customer9");
  EXPECT_EQ(r.m_itemCode, 1001);
  EXPECT_EQ(r.m_menuDictNum, 2);
  EXPECT_EQ(Button(3)->Get_OpenCount(3), 1);
  hallScreen_->Increase_OpenCount(3);
  EXPECT_EQ(Saved("order_Tea3"), "customer9/1001/2/2");

  // Three fields or fewer, or a missing key: no saved order and no count.
  for (const char* value : {"customer9/1001/2", ""}) {
    save->Save_GeneralInfo("order_Tea3", value);
    EXPECT_FALSE(hallScreen_->Load_TeaBill(3, 1001)) << value;
    EXPECT_EQ(Button(3)->Get_OpenCount(3), 0) << value;
    hallScreen_->Increase_OpenCount(3);
    EXPECT_EQ(Saved("order_Tea3"), value);
  }
  // Damaged numbers count as no saved order; the record keeps what it had.
  save->Save_GeneralInfo("order_Tea3", "customer9/tea/x/0");
  EXPECT_FALSE(hallScreen_->Load_TeaBill(3, 1001));
  EXPECT_EQ(Button(3)->infos[3].m_itemCode, 1001);
}

TEST_F(HallBillTest, TheBillsFollowTheCustomersOrderAndTheHallInView) {
  Hall_Customer* c = Ordering(1, 6, "Greentea_1");
  hallScreen_->Init_Bill("", 1, Code("Greentea_1"), "", "");
  Frames(1);
  Hall_BillButton* right = hallScreen_->m_rightBillButton.get();
  EXPECT_TRUE(right->gameObject()->activeSelf());
  EXPECT_TRUE(right->m_billTea->activeSelf());
  EXPECT_FALSE(right->m_billDoll->activeSelf());
  EXPECT_FALSE(hallScreen_->m_leftBillButton->gameObject()->activeSelf()) << "seat 0 is empty";

  // The served (or rejected) tea takes the bill away on the next frame.
  c->m_iMenuCode = -1;
  Frames(1);
  EXPECT_FALSE(right->m_billTea->activeSelf());

  // During a tutorial both buttons stay hidden.
  c->m_iMenuCode = Code("Greentea_1");
  TutorialManager::instance()->m_isTuto = true;
  Frames(1);
  EXPECT_FALSE(right->gameObject()->activeSelf());
  TutorialManager::instance()->m_isTuto = false;

  // The second hall: the buttons stand for seats 2 and 3.
  Ordering(3, 7, "Greentea_1");
  hallScreen_->Init_Bill("", 3, Code("Greentea_1"), "", "");
  Show(Flag::Hall_Sceond);
  Frames(1);
  EXPECT_EQ(right->m_index, 3);
  EXPECT_EQ(hallScreen_->AREA_FLAG(), Flag::Hall_Sceond);
  EXPECT_TRUE(right->m_billTea->activeSelf());

  // Elsewhere on the strip the buttons keep their last state.
  game::AreaManager::instance()->m_iCurrentArea = -5;
  Frames(1);
  EXPECT_EQ(right->m_index, 3);
  EXPECT_TRUE(right->gameObject()->activeSelf());
}

TEST_F(HallBillTest, ReactionBubblesShowOverTheSeatsInViewAndReplaceTheSeatsOlderOne) {
  game::Hall_Bill* layer = hallScreen_->m_bill.get();
  Frames(1);
  hallScreen_->Init_Bill_4("Hello", 0, false, {0.0f, 800.0f, 0.0f});
  hallScreen_->Init_Bill_4("", 1, false, {0.0f, 800.0f, 0.0f});
  ASSERT_EQ(layer->m_chatBoxList.size(), 1u) << "an empty line makes no bubble";
  engine::GameObject* first = layer->m_chatBoxList[0].get();
  EXPECT_TRUE(first->activeSelf());
  EXPECT_TRUE(first->transform()->Find("left")->gameObject()->activeSelf());
  EXPECT_FALSE(first->transform()->Find("right")->gameObject()->activeSelf());
  const float y0 = static_cast<engine::RectTransform*>(first->transform())->anchoredPosition().y;
  EXPECT_FLOAT_EQ(y0, 860.0f);

  // A bubble of another seat pushes the older one up a step; one of the second hall stays hidden.
  hallScreen_->Init_Bill_4("Hi", 1, false, {0.0f, 800.0f, 0.0f});
  EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(first->transform())->anchoredPosition().y, y0 + layer->m_termY);
  EXPECT_TRUE(layer->m_chatBoxList.back()->transform()->Find("right")->gameObject()->activeSelf());
  hallScreen_->Init_Bill_4("Far", 2, false, {0.0f, 800.0f, 0.0f});
  EXPECT_FALSE(layer->m_chatBoxList.back()->activeSelf());

  // A new line of seat 0 replaces its bubble.
  hallScreen_->Init_Bill_4("Again", 0, false, {0.0f, 800.0f, 0.0f});
  Frames(1);
  int seatZero = 0;
  for (auto& b : layer->m_chatBoxList) {
    if (b && !b->destroyPending() && b->GetComponent<game::BillChatBox>()->m_index == 0) ++seatZero;
  }
  EXPECT_EQ(seatZero, 1);

  // A shown bubble lives its time; the refresh clears every bubble.
  Seconds(layer->m_chatBox->GetComponent<game::BillChatBox>()->m_time + 0.5f);
  hallScreen_->Refresh_ChatState();
  Frames(1);
  EXPECT_TRUE(layer->m_chatBoxList.empty());
}

TEST_F(HallBillTest, TheRefreshRemakesQuestBubblesAndSendsAwayCustomersWhoseQuestIsCleared) {
  game::QuestManager* quests = game::QuestManager::instance();
  Hall_Customer* c = Ordering(0, 2, "");
  c->IsQuest(true);
  hallScreen_->Init_Quest("NQuest_0100", 0, {0.0f, 700.0f, 0.0f}, 0);
  game::Hall_Bill* layer = hallScreen_->m_bill.get();
  ASSERT_EQ(layer->m_chatBoxList.size(), 1u);
  hallScreen_->Refresh_ChatState();
  Frames(1);
  EXPECT_EQ(layer->m_chatBoxList.size(), 1u) << "the quest bubble is made again";
  EXPECT_EQ(c->STATE(), State::WAIT);

  quests->m_clearDatas["NQuest_0100"] = true;
  hallScreen_->Refresh_ChatState();
  EXPECT_TRUE(layer->m_chatBoxList.empty());
  EXPECT_EQ(c->STATE(), State::OUT);
}

// A visit ends: the seat's order card goes with the customer, and once the customer is gone no
// quest bubble stays over the empty seat.
TEST_F(HallBillTest, ALeavingCustomerTakesItsOrderCardButNotAnotherSeats) {
  Hall_Customer* left = Ordering(0, 6, "Greentea_1");
  Hall_Customer* right = Ordering(1, 6, "Greentea_1");
  Popup()->InitBillPopup_Tea("customer7", 1, 0, "Greentea_1");
  left->Change_State(State::OUT);
  EXPECT_TRUE(Popup()->gameObject()->activeSelf());
  right->Change_State(State::OUT);
  EXPECT_FALSE(Popup()->gameObject()->activeSelf());
}

TEST_F(HallBillTest, AQuestBubbleGoesOnceItsCustomerHasLeft) {
  Hall_Customer* c = Ordering(0, 2, "");
  c->IsQuest(true);
  hallScreen_->Init_Quest("NQuest_0100", 0, {0.0f, 700.0f, 0.0f}, 0);
  game::Hall_Bill* layer = hallScreen_->m_bill.get();
  ASSERT_EQ(layer->m_chatBoxList.size(), 1u);
  c->Change_State(State::OUT);
  Seconds(1.0f);
  EXPECT_EQ(layer->m_chatBoxList.size(), 1u) << "still leaving";
  Seconds(1.0f);
  EXPECT_EQ(c->STATE(), State::Empty);
  EXPECT_TRUE(layer->m_chatBoxList.empty());
}

// ---- the bill popup ----

TEST_F(HallBillTest, HintStepsOpenOneLineEachAndEndWithTheHint) {
  Hall_Customer* c = Ordering(1, 6, "Greentea_1");
  (void)c;
  game::DataBaseManager::CustomerLines special;
  special.TryAdd("1", game::DataBaseManager::CustomerInfo{"", "", "", "", "", "A warm cup, please.", "", ""});
  game::DataBaseManager::instance()->m_costomerDict7.TryAdd(std::to_string(Code("Greentea_1")), special);

  // Without a special line: the common line, then one step opens the hint and hides the box.
  Popup()->InitBillPopup_Tea("customer7", 1, 0, "Greentea_1");
  EXPECT_EQ(LinesShown(), (std::vector<bool>{true, false}));
  EXPECT_TRUE(HintBoxShown());
  Popup()->OpenChatBox();
  EXPECT_EQ(LinesShown(), (std::vector<bool>{true, true}));
  EXPECT_FALSE(HintBoxShown());

  // With one: two steps, and the steps saved with the order come back at once.
  Popup()->InitBillPopup_Tea("customer7", 1, 1, "Greentea_1");
  EXPECT_EQ(LinesShown(), (std::vector<bool>{true, false, false}));
  Popup()->OpenChatBox();
  EXPECT_EQ(LinesShown(), (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(HintBoxShown());
  Popup()->InitBillPopup_Tea("customer7", 1, 1, "Greentea_1");
  Popup()->Open_BillTea(2);
  EXPECT_EQ(LinesShown(), (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(HintBoxShown());

  // In chs one step shows the first line and the hint; the common line stays hidden.
  game::LanguageManager::instance()->Set_Language(game::LanguageManager::Language::chs);
  Popup()->InitBillPopup_Tea("customer7", 1, 1, "Greentea_1");
  Popup()->OpenChatBox();
  EXPECT_EQ(LinesShown(), (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(HintBoxShown());
}

TEST_F(HallBillTest, TheHintListsMaterialsAndCategoriesInTurn) {
  game::Hall_BillPopupUI::RecipeData row;
  row.m_itemCode = Code("Greentea_1");
  row.m_matCode = {Code("Water_Hot"), Code("GreenTea_Leaf"), 0, 0, 0};
  row.m_matCategory = {"fruit", "", ""};
  Popup()->Initialize();
  Popup()->m_recipeDic[row.m_itemCode] = row;
  game::PopupManager* texts = game::PopupManager::instance();
  const std::string list = Info("Water_Hot")->m_strKorName + ", " + texts->GetOutputContext("system_0264") + ", " +
                           Info("GreenTea_Leaf")->m_strKorName;
  EXPECT_EQ(Popup()->Make_Hint("Greentea_1"), "힌트: " + list);
  EXPECT_EQ(Popup()->Make_Hint("NoSuchTea"), "");
  EXPECT_EQ(game::Hall_BillPopupUI::MakeContext("{주문} 하나요.", "녹차"), "녹차 하나요.");
  EXPECT_EQ(game::Hall_BillPopupUI::MakeContext("no placeholder", "녹차"), "녹차no placeholder");
}

TEST_F(HallBillTest, ARejectCostsItsFeeEvenToTheLastCoin) {
  struct Case {
    bool doll;
    int money;
    bool rejected;
  } cases[] = {{false, 1000, true}, {false, 999, false}, {true, 2000, true}, {true, 1999, false}};
  for (const Case& k : cases) {
    Hall_Customer* c = Ordering(0, 6, "Greentea_1");
    c->m_strDollCode = "DollSlot_1";
    c->m_strDollName = "Bunny";
    game::ItemManager::instance()->Dollar(k.money);
    if (k.doll)
      Popup()->InitBillPopup_Doll("customer7", 0, "DollSlot_1", "Bunny", nullptr, false);
    else
      Popup()->InitBillPopup_Tea("customer7", 0, 0, "Greentea_1");
    Popup()->OnClick_Reject();
    EXPECT_EQ(Dollar(), k.rejected ? 0 : k.money) << k.doll << " " << k.money;
    EXPECT_EQ(c->STATE() == State::REJECT, k.rejected);
    EXPECT_EQ(Popup()->gameObject()->activeSelf(), !k.rejected);
    // Only the rejected part of the order goes.
    EXPECT_EQ(c->MENUCODE() == -1, k.rejected && !k.doll);
    EXPECT_EQ(c->DOLLCODE().empty(), k.rejected && k.doll);
    if (!k.rejected) {
      EXPECT_TRUE(Toasted("toast_0001"));
    }
  }
}

// Selling the ordered doll from the card: a normal doll, and a special one worn down to 0, by the
// price formula; a special doll with hit points left as the customer pays for one (gold now, a
// heart a moment later).
TEST_F(HallBillTest, ADollSoldFromTheCardIsPaidByItsKind) {
  struct Case {
    int hp;
    bool special;
  };
  for (const Case& k : {Case{-1, false}, Case{0, false}, Case{60, true}}) {
    Hall_Customer* c = Ordering(0, 6, "");
    c->m_strDollCode = "Shelf_0_0";
    c->m_strDollName = "Bunny";
    game::SaveManager::instance()->Save_DollInfo("Shelf_0_0", "Bunny", {8101, 8102, 8103, 8104, 8105},
                                                 {8003, 8003, 8003, 8003, 8003}, k.hp, false);
    const int price = game::Hall_BillPopupUI::Calculate_DollPrice("Shelf_0_0");
    Popup()->InitBillPopup_Doll("customer7", 0, "Shelf_0_0", "Bunny", nullptr, true);
    game::ItemManager* items = game::ItemManager::instance();
    items->Dollar(0);
    const int hearts = items->Heart();
    Popup()->OnClick_SellDoll();
    Frames(1);
    if (k.special) {
      EXPECT_GE(Dollar(), 3000) << k.hp;
      EXPECT_LE(Dollar(), 3499) << k.hp;
      Seconds(0.5f);
      EXPECT_EQ(items->Heart(), hearts + 1);
    } else {
      EXPECT_EQ(Dollar(), price) << k.hp;
      EXPECT_EQ(items->Heart(), hearts);
    }
    EXPECT_FALSE(Popup()->gameObject()->activeSelf());
    EXPECT_TRUE(c->DOLLCODE().empty());
  }
}

// ---- doll prices ----

class DollPriceTest : public HallBillTest {
 protected:
  void SetUp() override {
    HallBillTest::SetUp();
    game::StoreManager* store = game::StoreManager::instance();
    store->m_catalogue.m_materiorShopDataDict.clear();
    Row("Cotton", "dollar", 300);
    doll_.m_iPartsCodes.clear();
    doll_.m_iThreadCodes.clear();
    for (const char* part : kParts) {
      Row(part, "dollar", 1000);
      Info(part)->m_strNote.clear();
      doll_.m_iPartsCodes.push_back(Code(part));
    }
    for (const char* thread : kThreads) {
      Row(thread, "dollar", 200);
      doll_.m_iThreadCodes.push_back(Code(thread));
    }
    Info(kParts[0])->m_colTint = std::vector<std::string>{"F4A7B9"};
    for (const char* thread : kThreads) Info(thread)->m_colTint = std::vector<std::string>{"7EC8E3"};
  }
  static void Row(const std::string& item, const std::string& type, int price) {
    game::MateriorShopData row;
    row.pricetype = type;
    row.price = {std::to_string(price)};
    game::StoreManager::instance()->m_catalogue.m_materiorShopDataDict[Code(item)] = row;
  }
  static constexpr const char* kParts[5] = {"paper_head_1", "paper_body_1", "paper_ear_1", "paper_leg_1", "paper_tail_1"};
  // Stand-ins for five plain threads: any items without "spe" in their names.
  static constexpr const char* kThreads[5] = {"Water_Hot", "GreenTea_Leaf", "BlackTea_Leaf", "Cup_Basic", "item_hint"};
  game::SaveManager::SaveDollInfo doll_;
};

TEST_F(DollPriceTest, ANormalDollCostsItsPartsThreadsAndCottonTimesOnePointOne) {
  EXPECT_EQ(game::Hall_BillPopupUI::JudgeSetDoll(doll_), -1);
  EXPECT_EQ(game::Hall_BillPopupUI::Calculate_DollPrice(doll_), 8250);
  // A set doll: every thread has the head's tint.
  for (const char* thread : kThreads) Info(thread)->m_colTint = std::vector<std::string>{"F4A7B9"};
  EXPECT_EQ(game::Hall_BillPopupUI::JudgeSetDoll(doll_), Code("Doll_1"));
  EXPECT_EQ(game::Hall_BillPopupUI::Calculate_DollPrice(doll_), 10500);
}

TEST_F(DollPriceTest, OddRowsAndThreadsArePricedByTheirRules) {
  // thread_2024 costs 100 whatever its row says; a heart thread 500; a part priced in hearts 500;
  // a part's note counts its cotton.
  doll_.m_iThreadCodes[0] = Code("thread_2024");
  doll_.m_iThreadCodes[1] = Code("Cotton_Special");
  Row("Cotton_Special", "heart", 3);
  Row(kParts[2], "heart", 7);
  Info(kParts[3])->m_strNote = "3";
  const int base = (1000 + 100) + (1000 + 500) + (500 + 200) + (1000 + 200) + (1000 + 200) + 300 * (4 + 3);
  EXPECT_EQ(game::Hall_BillPopupUI::Calculate_DollPrice(doll_), static_cast<int>(static_cast<float>(base) * 1.1f));
}

TEST_F(DollPriceTest, OnlyOneSpeciesWithTheHeadsTintMakesASetDoll) {
  for (const char* thread : kThreads) Info(thread)->m_colTint = std::vector<std::string>{"F4A7B9"};
  game::SaveManager::SaveDollInfo mixed = doll_;
  mixed.m_iPartsCodes[4] = Code("paper_tail_2");
  EXPECT_EQ(game::Hall_BillPopupUI::JudgeSetDoll(mixed), -1);
  game::SaveManager::SaveDollInfo offTint = doll_;
  Info("item_hint")->m_colTint = std::vector<std::string>{"000000"};
  EXPECT_EQ(game::Hall_BillPopupUI::JudgeSetDoll(offTint), -1);
  // A doll under a shelf key: none saved there costs nothing.
  EXPECT_EQ(game::Hall_BillPopupUI::Calculate_DollPrice("DollSlot_404"), 0);
}

}  // namespace
