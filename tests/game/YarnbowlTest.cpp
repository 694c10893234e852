// The yarn bowl: the saved flags in both forms, the rarity bounds, the reel, the table's fill values
// and groups, the 17-slot board, filling, drawing (the prize granted at the draw), the paid reset,
// the hold-to-repeat entry and the sparkles on game time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/data/TableReader.h"
#include "game/events/SetCount_EventTrigger_Yarnbowl.h"
#include "game/events/UI_Yarnbowl.h"
#include "game/events/UI_Yarnbowl_GettingEffect.h"
#include "game/events/UI_YarnbowlLayout.h"
#include "game/events/UI_YarnbowlPack.h"
#include "game/events/UI_Yarnbowl_Effect.h"
#include "game/events/UI_Yarnbowl_Gauge.h"
#include "game/events/UI_Yarnbowl_Scroll.h"
#include "game/events/YarnbowlDataController.h"
#include "game/events/YarnbowlRules.h"
#include "game/events/YarnbowlTable.h"
#include "game/popup/PopupManager.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

using game::YarnbowlRules;

TEST(YarnbowlRulesTest, FlagsReadInBothForms) {
  const struct { const char* part; bool still; } cases[] = {
      {"True", true}, {"true", true}, {"0", true}, {"", true}, {"x", true},
      {"False", false}, {"FALSE", false}, {"1", false}, {"2", false}, {" 1 ", false}};
  for (const auto& c : cases) EXPECT_EQ(YarnbowlRules::StillToWin(c.part), c.still) << c.part;
  const std::vector<bool> board = {false, true, true, false};
  EXPECT_EQ(YarnbowlRules::DigitFlags(board), "1,0,0,1");
  EXPECT_EQ(YarnbowlRules::WordFlags(board), "False,True,True,False");
}

TEST(YarnbowlRulesTest, RarityBoundsAreTheRunningSums) {
  const struct { int roll; const char* mille; } mille[] = {{0, "S"}, {80, "S"}, {81, "A"}, {230, "A"}, {231, "B"},
                                                           {400, "B"}, {600, "C"}, {800, "D"}, {801, "E"}, {999, "E"}};
  for (const auto& c : mille) EXPECT_EQ(YarnbowlRules::RateOfMille(c.roll), c.mille) << c.roll;
  const struct { int roll; const char* cent; } cent[] = {{0, "A2"}, {3, "A2"}, {4, "B2"}, {15, "B2"}, {16, "C2"}, {32, "C2"}, {33, "D2"}, {99, "D2"}};
  for (const auto& c : cent) EXPECT_EQ(YarnbowlRules::RateOfCent(c.roll), c.cent) << c.roll;
}

TEST(YarnbowlRulesTest, ReelAndCarryOver) {
  int next = 0;
  auto roll = [&next](int n) { return next++ % n; };
  const std::vector<int> few = YarnbowlRules::Reel({2, 5, 9}, roll);
  ASSERT_EQ(few.size(), 23u);
  EXPECT_EQ((std::vector<int>{few[0], few[1], few[2]}), (std::vector<int>{2, 5, 9}));
  next = 0;
  const std::vector<int> many = YarnbowlRules::Reel({1, 2, 3, 4, 5, 6}, roll);
  ASSERT_EQ(many.size(), 23u);
  EXPECT_EQ(many[0], 1);
  EXPECT_EQ(many[6], 1);
  EXPECT_TRUE(YarnbowlRules::Reel({}, roll).empty());
  EXPECT_EQ(YarnbowlRules::AfterDraw(1040), 40);
  EXPECT_EQ(YarnbowlRules::AfterDraw(1001), 1);
  EXPECT_EQ(YarnbowlRules::AfterDraw(1000), 0);
  EXPECT_EQ(YarnbowlRules::EndDayText("20271231"), "~ 27.12.31");
  EXPECT_EQ(YarnbowlRules::EndDayText("2027"), "");
}

class YarnbowlTest : public manager_test::ManagerTestFixture {
 protected:
  YarnbowlTest() : ManagerTestFixture("yarnbowl") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    engine_->clock().Set(*game::TextFormat::ParseDate("20261220010000", "yyyyMMddHHmmss"));
    engine::Random::InitState(7);
    game::SaveManager::instance();
    game::TimeManager::instance();
    items_ = game::ItemManager::instance();
    game::PopupManager::Layout(engine::Canvas::CreateRoot("Canvas"));
    registry_ = engine::GameObject::Create("UIManager");
  }
  game::UI_Yarnbowl* Open() {
    if (!bowl_) bowl_ = game::UI_YarnbowlLayout::Build(registry_);
    bowl_->gameObject()->SetActive(true);
    Frame();
    return bowl_;
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0f / 60.0f);
  }
  std::string General(const std::string& key) { return game::SaveManager::instance()->Get_GeneralInfo(key); }
  void Set(const std::string& key, const std::string& value) { game::SaveManager::instance()->Save_GeneralInfo(key, value); }
  int Count(const std::string& name) { return items_->Get_ItemInfo(name)->m_iItemCount; }
  int Code(const std::string& name) { return items_->Get_ItemInfo(name)->m_iItemCode; }
  game::YarnbowlDataController* Data() { return bowl_->DataController(); }
  int StillToWin() {
    int n = 0;
    for (bool b : Data()->CanRecive_YanrbowlPackList()) n += b ? 1 : 0;
    return n;
  }

  game::ItemManager* items_ = nullptr;
  engine::GameObject* registry_ = nullptr;
  game::UI_Yarnbowl* bowl_ = nullptr;
};

TEST_F(YarnbowlTest, TheTableReadsFillValuesAndGroupsForTheDay) {
  game::YarnbowlTable table;
  auto row = [](const char* cat, const char* group, int code, const char* rate, const char* sesson = "") {
    game::RandomYarnbowlData r;
    r.category = cat;
    r.subcategory = group;
    r.itemcode = std::to_string(code);
    r.rate = rate;
    r.count = "2";
    r.sesson = sesson;
    return r;
  };
  const int thread = Code("thread_1"), soul = Code("Soul_Downy"), wing = Code("wing_angel"), cheek = Code("cheek_pink");
  table.Read({row("Fill", "", thread, "10"), row("Fill", "", thread, "99"), row("Fill", "", soul, "5"),
              row("Prize", "0", wing, "N", "20261219"), row("Prize", "0", cheek, "N", "20261220"), row("Prize", "0", thread, "N"),
              row("Prize", "3", thread, "S"), row("Prize", "3", thread, "A"), row("Prize", "3", soul, "bad-date", "2026x")},
             20261220);
  // A code's first fill row wins, the table's own rows before the built-in ones.
  EXPECT_EQ(table.FillValue(thread), 10);
  EXPECT_EQ(table.FillValue(soul), 5);
  EXPECT_EQ(table.FillValue(Code("spethread_1")), 30);
  EXPECT_EQ(table.FillValue(Code("Soul_Saddy")), 20);
  EXPECT_EQ(table.FillValue(Code("Animal_1_costume")), 50);
  EXPECT_EQ(table.FillValue(Code("Pot_M_1")), 2);
  EXPECT_EQ(table.FillValue(Code("Pot_L_1")), 3);
  EXPECT_EQ(table.FillValue(Code("Dollar")), 0);
  // The grand-prize group keeps the first row still in date (the past one is dropped), and nothing more.
  ASSERT_NE(table.Group(0), nullptr);
  ASSERT_EQ(table.Group(0)->size(), 1u);
  EXPECT_EQ(table.Group(0)->front().first, cheek);
  // A dated row of today is read but not taken as the dated pick: the rate picks instead.
  auto first = [](int) { return 0; };
  EXPECT_EQ(table.PickFor(0, 20261220, first).itemCode, cheek);
  // A row whose day is no number is dropped; a code already in a group is not added again.
  ASSERT_NE(table.Group(3), nullptr);
  EXPECT_EQ(table.Group(3)->size(), 1u);
  EXPECT_EQ(table.PickFor(5, 20261220, first).itemCode, -1);
}

TEST_F(YarnbowlTest, SavedBoardReadsBothFlagFormsAndDropsUnknownPrizes) {
  const std::string codes = std::to_string(Code("wing_angel")) + ",999999" + std::string(",") + std::to_string(Code("thread_1"));
  std::string list = codes;
  for (int i = 3; i < 17; ++i) list += "," + std::to_string(Code("thread_1"));
  Set("Yarnbowl_ItemList", list);
  Set("Yarnbowl_cost", "420");
  for (const char* flags : {"False,True,True,True,True,True,True,True,True,True,True,True,True,True,True,True,True",
                            "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}) {
    Set("Yarnbowl_itemRecive", flags);
    game::YarnbowlDataController data;
    data.Load();
    EXPECT_EQ(data.CurrentCost(), 420);
    ASSERT_EQ(data.Current_YanrbowlPackList().size(), 17u);
    EXPECT_EQ(data.Current_YanrbowlPackList()[0], Code("wing_angel"));
    // A prize the catalogue no longer has: an empty slot, marked won until the board is shown again.
    EXPECT_EQ(data.Current_YanrbowlPackList()[1], 0);
    EXPECT_FALSE(data.CanRecive_YanrbowlPackList()[0]);
    EXPECT_FALSE(data.CanRecive_YanrbowlPackList()[1]);
    EXPECT_TRUE(data.CanRecive_YanrbowlPackList()[2]);
  }
  Set("Yarnbowl_itemRecive", "1,0");
  game::YarnbowlDataController data;
  data.Load();
  // Flags of the wrong length: every prize still to be won, but the unknown prize's slot.
  std::vector<bool> expected(17, true);
  expected[1] = false;
  EXPECT_EQ(data.CanRecive_YanrbowlPackList(), expected);
  bool logged = false;
  for (const std::string& line : engine::Log::Recent()) logged = logged || line.find("수량 이상해!") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(YarnbowlTest, OpeningMakesABoardOfSeventeenWithTheGrandPrizeInSlotZero) {
  Open();
  ASSERT_TRUE(bowl_->gameObject()->activeSelf());
  ASSERT_EQ(Data()->Current_YanrbowlPackList().size(), 17u);
  EXPECT_EQ(Data()->Current_YanrbowlPackList()[0], Code("wing_angel"));
  for (int code : Data()->Current_YanrbowlPackList()) EXPECT_GT(code, 0);
  EXPECT_EQ(StillToWin(), 17);
  EXPECT_EQ(game::TableReader::Split(General("Yarnbowl_ItemList")).size(), 17u);
  EXPECT_EQ(bowl_->m_gaugeUI->m_gaugeText->text, "0/1000");
}

TEST_F(YarnbowlTest, TheBowlClosesItselfWithoutAGrandPrizeToday) {
  engine_->clock().Set(*game::TextFormat::ParseDate("20280105010000", "yyyyMMddHHmmss"));
  Open();
  EXPECT_FALSE(bowl_->gameObject()->activeSelf());
}

TEST_F(YarnbowlTest, AFullGaugeRefusesMoreAndTheFillDrawsWithTheExcessCarried) {
  Set("Yarnbowl_cost", "990");
  items_->Add_Item(Code("Animal_1_costume"), 2);
  Open();
  EXPECT_TRUE(bowl_->Add_Item_Scroll(Code("Animal_1_costume")));
  EXPECT_EQ(bowl_->PendingCost(), 50);
  EXPECT_FALSE(bowl_->Add_Item_Scroll(Code("Animal_1_costume")));
  EXPECT_EQ(game::PopupManager::instance()->m_toasts.back(), game::PopupManager::instance()->GetOutputContext("toast_0251"));
  const int before = StillToWin();
  bowl_->OnClick_FillYarnbowl();
  // The unit went in, the gauge drew once and kept the 40 points over 1000.
  EXPECT_EQ(Count("Animal_1_costume"), 1);
  EXPECT_EQ(General("Yarnbowl_cost"), "40");
  EXPECT_EQ(StillToWin(), before - 1);
}

TEST_F(YarnbowlTest, AFillBelowTheTopConsumesTheItemsAndDrawsNothing) {
  items_->Add_Item(Code("thread_1"), 3);
  Open();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(bowl_->Add_Item_Scroll(Code("thread_1")));
  EXPECT_FALSE(bowl_->Add_Item_Scroll(Code("thread_1")));
  EXPECT_EQ(bowl_->m_gaugeUI->m_gaugeText->text, "0<color=#E05C8A>(+30)</color>/1000");
  bowl_->OnClick_FillYarnbowl();
  EXPECT_EQ(Count("thread_1"), 0);
  EXPECT_EQ(General("Yarnbowl_cost"), "30");
  EXPECT_EQ(StillToWin(), 17);
  EXPECT_FALSE(bowl_->m_scroll->gameObject()->activeSelf());
}

TEST_F(YarnbowlTest, TheDrawGrantsThePrizeBeforeTheReelStops) {
  Set("Yarnbowl_cost", "1000");
  Open();
  EXPECT_TRUE(bowl_->m_scroll->m_button->activeSelf());
  const std::vector<int> board = Data()->Current_YanrbowlPackList();
  std::vector<int> held;
  for (int code : board) held.push_back(items_->Get_ItemInfo(code)->m_iItemCount);
  bowl_->OnClick_FillYarnbowl();
  // Before any frame of the reel: the slot is won, the gauge spent and the prize already held.
  int won = -1;
  for (int s = 0; s < 17; ++s)
    if (!Data()->CanRecive_YanrbowlPackList()[static_cast<size_t>(s)]) won = s;
  ASSERT_GE(won, 0);
  EXPECT_GT(items_->Get_ItemInfo(board[static_cast<size_t>(won)])->m_iItemCount, held[static_cast<size_t>(won)]);
  EXPECT_EQ(General("Yarnbowl_cost"), "0");
}

TEST_F(YarnbowlTest, TheLastPrizeIsGrantedAtOnceAndANewBoardFollows) {
  Open();
  for (int s = 1; s < 17; ++s) Data()->Recive_Item(s);
  Set("Yarnbowl_cost", "1000");
  Data()->m_currentCost = 1000;
  const int wings = Count("wing_angel");
  EXPECT_TRUE(bowl_->Recive_Item());
  EXPECT_EQ(Count("wing_angel"), wings + 1);
  EXPECT_EQ(game::PopupManager::instance()->m_toasts.back(), game::PopupManager::instance()->GetOutputContext("system_0411"));
  EXPECT_EQ(StillToWin(), 17);
  // The getting effect shows the prize and hands it to its popup on the next frame, once.
  game::UI_Yarnbowl_GettingEffect* effect = bowl_->m_gettingEffect.get();
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->gameObject()->activeSelf());
  EXPECT_TRUE(effect->m_isStart);
  bowl_->m_packUI->gameObject()->SetActive(false);
  Frame();
  EXPECT_FALSE(effect->gameObject()->activeSelf());
  EXPECT_FALSE(effect->m_isStart);
  EXPECT_TRUE(bowl_->m_packUI->gameObject()->activeSelf());
  // A tap after its end hands nothing over again.
  bowl_->m_packUI->gameObject()->SetActive(false);
  effect->OnClick_Effect();
  EXPECT_FALSE(bowl_->m_packUI->gameObject()->activeSelf());
}

// A tap on the effect hands the reward over at once, and its time running out gives nothing more.
TEST(YarnbowlGettingEffectTest, ATapEndsItAndTheRewardGoesOverOnce) {
  engine::Engine engine;
  auto* go = engine::GameObject::Create("GettingEffect");
  auto* effect = go->AddComponent<game::UI_Yarnbowl_GettingEffect>();
  std::vector<int> given;
  effect->Start_Effect({5, 7, 9}, 7, 42, [&given](int reward) { given.push_back(reward); });
  EXPECT_EQ(effect->m_itemCodes, (std::vector<int>{5, 9}));
  effect->OnClick_Effect();
  effect->Step(0.0f);
  effect->Step(1.0f);
  EXPECT_EQ(given, (std::vector<int>{42}));
  EXPECT_FALSE(go->activeSelf());
  // Started again and left alone, it ends on its next step even with the game time stopped.
  effect->Start_Effect({}, 1, 3, [&given](int reward) { given.push_back(reward); });
  effect->Step(0.0f);
  EXPECT_EQ(given, (std::vector<int>{42, 3}));
}

TEST_F(YarnbowlTest, APaidResetTakesTenHeartsOrRefuses) {
  Open();
  Data()->Recive_Item(4);
  items_->Heart(9);
  bowl_->m_packUI->Reset_Pack();
  EXPECT_EQ(items_->Heart(), 9);
  EXPECT_EQ(StillToWin(), 16);
  items_->Heart(12);
  bowl_->m_packUI->Reset_Pack();
  EXPECT_EQ(items_->Heart(), 2);
  EXPECT_EQ(StillToWin(), 17);
}

TEST(YarnbowlTriggerTest, AHoldRepeatsFromSevenTenthsAndADragEndsIt) {
  engine::Engine engine;
  auto* go = engine::GameObject::Create("Entry");
  auto* trigger = go->AddComponent<game::SetCount_EventTrigger_Yarnbowl>();
  std::vector<float> at;
  float t = 0.0f;
  trigger->Init_EventTrigger(nullptr, [&] { at.push_back(t); });
  engine::PointerEventData data;
  trigger->OnPointerDown(data);
  for (int i = 0; i < 60; ++i) {
    t += 1.0f / 60.0f;
    trigger->Step(1.0f / 60.0f);
  }
  ASSERT_GE(at.size(), 3u);
  EXPECT_NEAR(at[0], 0.7f, 0.02f);
  EXPECT_NEAR(at[1], 0.8f, 0.02f);
  EXPECT_NEAR(at[2], 0.9f, 0.02f);
  // A release after the hold adds nothing more; a quick tap runs once.
  const size_t held = at.size();
  trigger->OnPointerUp(data);
  EXPECT_EQ(at.size(), held);
  trigger->OnPointerDown(data);
  trigger->Step(0.1f);
  trigger->OnPointerUp(data);
  EXPECT_EQ(at.size(), held + 1);
  // A drag ends the hold: no repeat follows.
  trigger->OnPointerDown(data);
  trigger->OnBeginDrag(data);
  trigger->Step(1.0f);
  EXPECT_EQ(at.size(), held + 1);
}

TEST(YarnbowlEffectTest, SparklesWaitForGameTimeAndScatterClearOfTheMiddle) {
  engine::Engine engine;
  EXPECT_FLOAT_EQ(game::UI_Yarnbowl_Effect::PushOut(0.0f, 25.0f), 25.0f);
  EXPECT_FLOAT_EQ(game::UI_Yarnbowl_Effect::PushOut(-3.0f, 25.0f), -28.0f);
  EXPECT_FLOAT_EQ(game::UI_Yarnbowl_Effect::PushOut(40.0f, 25.0f), 40.0f);
  auto* go = engine::GameObject::Create("Effect");
  auto* effect = go->AddComponent<game::UI_Yarnbowl_Effect>();
  effect->m_pos = engine::GameObject::Create("Pos", go);
  effect->Start_RemainEffect();
  // Paused game time: nothing spawns however many frames pass.
  for (int i = 0; i < 100; ++i) effect->Step(0.0f);
  EXPECT_TRUE(effect->m_effObjectList.empty());
  effect->Step(effect->m_time * 3.5f);
  EXPECT_EQ(effect->m_effObjectList.size(), 1u);
  // Starting again while waiting keeps the sparkles; from idle it clears them.
  effect->Start_RemainEffect();
  EXPECT_EQ(effect->m_effObjectList.size(), 1u);
  effect->End_RemainEffect();
  effect->Start_RemainEffect();
  EXPECT_TRUE(effect->m_effObjectList.empty());
}

}  // namespace
