/*
 * Tests the jumping mini game, first its pure rules and then its objects on a running engine. The
 * pure tests pass numbers to static functions. The others build a MiniGameController with its
 * database and, where needed, a stage, a pool, a doll or the ready screen, and drive them by
 * frames or by direct calls. Tickets and scores live in ItemManager, in the controller and as text
 * in SaveManager, so many tests check that these agree. Objects are linked through their fields
 * before Init or the first frame, in which the controller starts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/events/Game_MiniGame.h"
#include "game/events/Game_MiniGameMap.h"
#include "game/events/Game_MiniGame_Collider.h"
#include "game/events/Game_MiniGame_Doll.h"
#include "game/events/MiniGameController.h"
#include "game/events/MiniGameDatabase.h"
#include "game/events/ObjectPooling.h"
#include "game/events/UI_MiniGame.h"
#include "game/events/UI_MiniGame_Play.h"
#include "game/events/UI_MiniGame_Ready.h"
#include "game/events/UI_MiniGame_RewardSlot.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonPopup.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

using game::Game_MiniGame;
using game::Game_MiniGameMap;
using game::Game_MiniGame_Doll;
using game::MiniGameController;
using game::UI_MiniGame_RewardSlot;
using namespace std::chrono;

constexpr float kFrame = 1.0f / 60.0f;

// ---- pure rules ----

TEST(MiniGameRecovery, TicketsComeBackByTheTimeAwayAndNeverGoBackwards) {
  // count is the tickets held, stored the seconds left until full, elapsed the seconds away. The
  // remaining total decides the rest: 1740 s mean 15 tickets still to come, so 5 of the 20 have
  // arrived, and 1740 = 14 × 120 + 60 puts the next one 60 s off.
  const struct {
    int count;
    float stored;
    double elapsed;
    int add;
    float total;
    bool hasNext;
    float next;
  } cases[] = {
      // 11 minutes away with 30 tickets and 2400 s to go: 5 back, 1740 s left, the next in 60 s.
      {30, 2400.0f, 660.0, 5, 1740.0f, true, 60.0f},
      // Away longer than the total: full.
      {30, 2400.0f, 3000.0, 20, 0.0f, false, 0.0f},
      // Already above full (rewards): nothing added, nothing taken.
      {55, 0.0f, 100.0, 0, 0.0f, false, 0.0f},
      // A clock set back counts as no time away: no tickets, the total unchanged, the next ticket a whole
      // term away rather than at once (a restart right after a run gave a ticket back a second later).
      {30, 2400.0f, -5000.0, 0, 2400.0f, true, 120.0f},
      {45, 600.0f, 0.0, 0, 600.0f, true, 120.0f},
      {49, 120.0f, 119.0, 0, 1.0f, true, 1.0f},
  };
  for (const auto& c : cases) {
    const MiniGameController::Recovery r = MiniGameController::Recover(c.count, c.stored, c.elapsed);
    EXPECT_EQ(r.add, c.add) << c.count << " " << c.stored << " " << c.elapsed;
    EXPECT_FLOAT_EQ(r.total, c.total) << c.elapsed;
    EXPECT_EQ(r.hasNext, c.hasNext) << c.elapsed;
    if (c.hasNext) {
      EXPECT_FLOAT_EQ(r.next, c.next) << c.elapsed;
    }
    EXPECT_GE(r.add, 0);
  }
}

TEST(MiniGameTexts, SpansTimersAndScoresReadAsTheGameShowsThem) {
  // Spare seconds are cut, not rounded: the extra 59 s leave the text at 5 minutes. A negative
  // span reads as zero in all three fields.
  EXPECT_EQ(MiniGameController::Span_Text(2 * 86400 + 3 * 3600 + 5 * 60 + 59, "{0}일 {1}시간 {2}분"), "2일 3시간 5분");
  EXPECT_EQ(MiniGameController::Span_Text(-10.0, "{0}日 {1}時間 {2}分"), "0日 0時間 0分");
  // Minutes run on past 59 and do not turn into hours, so 6000 s reads 100:00.
  EXPECT_EQ(game::UI_MiniGame::Time_Text(6000.0f), "100:00");
  EXPECT_EQ(game::UI_MiniGame::Time_Text(61.5f), "01:01");
  EXPECT_EQ(game::UI_MiniGame::Time_Text(-3.0f), "00:00");
  EXPECT_EQ(game::UI_MiniGame_Play::Score_Text(0), "0");
  EXPECT_EQ(game::UI_MiniGame_Play::Score_Text(1234), "1,234");
}

TEST(MiniGameJump, TheDollRisesAlongAParabolaToItsHeightAtHalfTime) {
  // The expected heights fit 4 × H × (t/T) × (1 − t/T): a quarter of the way gives 4 × 300 × 0.25
  // × 0.75 = 225, and 1.01 gives about −12, already below the rest.
  const float T = 1.0f, H = 300.0f;
  EXPECT_FLOAT_EQ(Game_MiniGame_Doll::JumpHeight(0.0f, T, H), 0.0f);
  EXPECT_FLOAT_EQ(Game_MiniGame_Doll::JumpHeight(0.5f, T, H), H);
  EXPECT_FLOAT_EQ(Game_MiniGame_Doll::JumpHeight(0.25f, T, H), 225.0f);
  EXPECT_FLOAT_EQ(Game_MiniGame_Doll::JumpHeight(0.75f, T, H), Game_MiniGame_Doll::JumpHeight(0.25f, T, H));
  EXPECT_LT(Game_MiniGame_Doll::JumpHeight(1.01f, T, H), 0.0f);
  EXPECT_EQ(Game_MiniGame_Doll::KindOf("Doll_21"), "21");
  EXPECT_EQ(Game_MiniGame_Doll::KindOf("Doll"), "Doll");
}

TEST(MiniGameSpawn, OneDrawPicksNothingAGroundOrAFlyingHurdleByTheRowsRates) {
  // The roll falls into adjoining bands. With a no-hurdle rate of 40, rolls 0 to 40 spawn nothing,
  // 41 to 50 give ground 1, 51 to 60 ground 2, 61 to 70 ground 3, 71 to 75 ground 5, 76 to 85
  // flying 1 and 86 to 90 flying 2. Ground 4 has rate 0 and so no band.
  const int ground[] = {10, 10, 10, 0, 5};
  const int fly[] = {10, 5};
  const struct {
    int no;
    int r;
    bool spawn, isFly;
    int n;
  } cases[] = {
      {40, 0, false, false, 0},   {40, 40, false, false, 0}, {40, 41, true, false, 1}, {40, 50, true, false, 1},
      {40, 51, true, false, 2},   {40, 70, true, false, 3},  {40, 71, true, false, 5}, {40, 76, true, true, 1},
      {40, 90, true, true, 2},    {40, 91, false, false, 0},  // the rates stop short of 99
      {99, 99, false, false, 0},  {0, 0, false, false, 0},
  };
  for (const auto& c : cases) {
    const Game_MiniGameMap::Draw d = Game_MiniGameMap::Choose(c.no, ground, 5, fly, 2, c.r);
    EXPECT_EQ(d.spawn, c.spawn) << c.no << " " << c.r;
    if (!c.spawn) continue;
    EXPECT_EQ(d.fly, c.isFly) << c.r;
    EXPECT_EQ(d.n, c.n) << c.r;
  }
  for (int r = 0; r < 100; ++r) EXPECT_FALSE(Game_MiniGameMap::Choose(99, ground, 5, fly, 2, r).spawn) << r;
  // Each step takes 5 % off the interval but stops at 0.8: 0.82 × 0.95 = 0.779 is raised to 0.8.
  EXPECT_FLOAT_EQ(Game_MiniGameMap::Shrunk(1.5f, 0.05f), 1.425f);
  EXPECT_FLOAT_EQ(Game_MiniGameMap::Shrunk(0.82f, 0.05f), 0.8f);
}

TEST(MiniGameSteps, ClaimedStepsAreStoredAsWholeElements) {
  std::string stored;
  // Each entry brings its own leading comma, the first one too. Holds compares whole entries,
  // because a plain text search for 1 would also hit ",12" and show step 1 as claimed.
  stored = UI_MiniGame_RewardSlot::Appended(stored, 1);
  EXPECT_EQ(stored, ",1");
  stored = UI_MiniGame_RewardSlot::Appended(stored, 2);
  EXPECT_EQ(stored, ",1,2");
  EXPECT_TRUE(UI_MiniGame_RewardSlot::Holds(stored, 1));
  EXPECT_TRUE(UI_MiniGame_RewardSlot::Holds(stored, 2));
  EXPECT_FALSE(UI_MiniGame_RewardSlot::Holds(stored, 12));
  EXPECT_FALSE(UI_MiniGame_RewardSlot::Holds(",12", 1));
  EXPECT_FALSE(UI_MiniGame_RewardSlot::Holds("", 1));
}

// ---- on a running engine ----

class MiniGameTest : public manager_test::ManagerTestFixture {
 protected:
  MiniGameTest() : ManagerTestFixture("minigame") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    // Inside the event's days (game-day clock: UTC + 9 hours).
    engine_->clock().Set(sys_days{2024y / May / 10} + hours{3});
    host = engine::GameObject::Create("MiniGameController");
    controller = host->AddComponent<MiniGameController>();
    db = host->AddComponent<game::MiniGameDatabase>();
    // The database is filled and handed over before any frame runs, because the controller starts
    // on the first frame and catches up the tickets there.
    db->Init_Database();
    controller->m_database = db;
    items = game::ItemManager::instance();
    save = game::SaveManager::instance();
  }
  int Tickets() { return items->Get_ItemInfo(std::string("Item_Minigame"))->m_iItemCount; }
  void SetTickets(int n) { items->Get_ItemInfo(std::string("Item_Minigame"))->m_iItemCount = n; }
  std::string General(const char* key) { return save->Get_GeneralInfo(key); }
  std::string LastToast() {
    auto& toasts = game::PopupManager::instance()->m_toasts;
    return toasts.empty() ? std::string() : toasts.back();
  }
  std::string Word(const char* code) { return game::PopupManager::instance()->GetOutputContext(code); }

  // A run on its own stage: the game, its map with a pool, a doll.
  Game_MiniGame* BuildRun() {
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    engine::GameObject* stage = engine::UiBuilder::CreateRect(canvas, "Stage", {1080.0f, 620.0f})->gameObject();
    auto* game = stage->AddComponent<Game_MiniGame>();
    auto* map = stage->AddComponent<Game_MiniGameMap>();
    game->m_controller = controller;
    game->m_map = map;
    engine::GameObject* track = engine::UiBuilder::CreateRect(stage, "Track", {1080.0f, 620.0f})->gameObject();
    engine::GameObject* hurdle = engine::UiBuilder::CreateRect(track, "Hurdle", {100.0f, 100.0f})->gameObject();
    hurdle->SetActive(false);
    map->m_parent = track;
    map->m_obstacle = hurdle;
    map->m_upPos = engine::UiBuilder::CreateRect(track, "UpPos", {10.0f, 10.0f})->gameObject();
    map->m_objectPool = track->AddComponent<game::ObjectPooling>();
    controller->m_miniGame = game;
    // Init comes last, once the game, map, pool and controller are linked. Tests that need a run
    // in progress call Start_Game themselves.
    game->Init();
    return game;
  }

  engine::GameObject* host = nullptr;
  MiniGameController* controller = nullptr;
  game::MiniGameDatabase* db = nullptr;
  game::ItemManager* items = nullptr;
  game::SaveManager* save = nullptr;
};

TEST_F(MiniGameTest, TheTablesHoldStepOneTheRowOfScore100AndStepsOfSeveralRewards) {
  ASSERT_NE(db->Huddle(100), nullptr);
  ASSERT_NE(db->Step(1), nullptr);
  EXPECT_EQ(db->StepDict().size(), 15u);
  // A step of two rows keeps its first row's pass, button and need, and both rewards.
  const game::MiniGameDatabase::StepData* five = db->Step(5);
  ASSERT_NE(five, nullptr);
  EXPECT_EQ(five->m_package, "pack_pass1");
  EXPECT_EQ(five->m_buttonOutput, "pass1");
  EXPECT_EQ(five->m_getItemList.size(), 2u);
  // Each reward name must exist in the item catalogue. A misspelt one shows up here with its step,
  // and not first when a player claims it.
  for (const auto& [step, data] : db->StepDict()) {
    for (const auto& [name, count] : data.m_getItemList) EXPECT_NE(items->Get_ItemInfo(name), nullptr) << step << " " << name;
  }
  EXPECT_EQ(db->MapDataDict().size(), 3u);
  EXPECT_EQ(db->Get_Sprite("Set_2_GroundHuddle3", true)->name, "Set_2_GroundHuddle3");
  EXPECT_EQ(db->Get_Sprite("nothing_here", true), nullptr);
  EXPECT_NE(db->Get_Sprite("nothing_here", false), nullptr);
}

TEST_F(MiniGameTest, TheTableReadersSkipRepeatedKeysAndStepsBelowOne) {
  game::MiniGameDatabase* fresh = host->AddComponent<game::MiniGameDatabase>();
  game::JsonNode steps = game::JsonNode::Parse(
      R"({"a":{"step":"1","Get_Item":"Heart","ItemCount":"3","package":"","Button":"minigame_claim","Need_Score":"100"},)"
      R"("b":{"step":"0","Get_Item":"Heart","ItemCount":"9","package":"","Button":"x","Need_Score":"1"},)"
      R"("c":{"step":"x","Get_Item":"Heart","ItemCount":"9","package":"","Button":"x","Need_Score":"1"},)"
      R"("d":{"step":"1","Get_Item":"Cotton_Special","ItemCount":"2","package":"pack_pass1","Button":"y","Need_Score":"999"}})");
  // Row a opens step 1. Rows b and c are dropped, as "0" and "x" give no step of one or more. Row
  // d repeats step 1, so its reward is added while its pass and its need of 999 are ignored.
  fresh->Set_StepData(steps);
  ASSERT_EQ(fresh->StepDict().size(), 1u);
  const auto& one = fresh->StepDict().front().second;
  EXPECT_EQ(one.m_needScore, 100);
  EXPECT_EQ(one.m_package, "");
  ASSERT_EQ(one.m_getItemList.size(), 2u);
  EXPECT_EQ(one.m_getItemList[1].first, "Cotton_Special");
  game::JsonNode hurdles = game::JsonNode::Parse(
      R"({"a":{"Score":"100","NoHuddleRate":"40","GroundHuddle1Rate":"x"},"b":{"Score":"100","NoHuddleRate":"1"}})");
  // A repeated score is dropped whole, unlike a repeated step: the first row's 40 stays. A rate
  // that is no number reads as 0.
  fresh->Set_HuddleDatabase(hurdles);
  ASSERT_EQ(fresh->HuddleDataDict().size(), 1u);
  EXPECT_EQ(fresh->Huddle(100)->m_noHuddleRate, 40);
  EXPECT_EQ(fresh->Huddle(100)->m_groundHuddleRate[0], 0);
}

TEST_F(MiniGameTest, TheFirstCatchUpFillsTheTicketsAndARunTakesFive) {
  // No recovery date has been saved yet, which counts as a first visit: the tickets go straight to
  // 50 and nothing is left to recover.
  SetTickets(0);
  controller->Set_RecoveryItem();
  EXPECT_EQ(Tickets(), 50);
  EXPECT_EQ(General(MiniGameController::kKeyRecoveryTime), "0");
  EXPECT_FALSE(General(MiniGameController::kKeyRecoveryDate).empty());

  // Five tickets are just enough. The run adds 5 × 120 = 600 s to a total that stood at 0, so the
  // total follows what the run took and not the 50 tickets now missing.
  SetTickets(5);
  controller->Start_MiniGame();
  EXPECT_EQ(Tickets(), 0);
  EXPECT_FLOAT_EQ(controller->RecoveryTotal(), 600.0f);

  SetTickets(4);
  controller->Start_MiniGame();
  EXPECT_EQ(Tickets(), 4);
  EXPECT_EQ(LastToast(), Word("toast_0288"));

  // Above full from rewards: a run takes its five and the total is not raised.
  SetTickets(55);
  controller->Set_RecoveryTime();
  controller->Start_MiniGame();
  EXPECT_EQ(Tickets(), 50);
  EXPECT_FLOAT_EQ(controller->RecoveryTotal(), 0.0f);
}

TEST_F(MiniGameTest, TicketsRecoverAcrossACloseOnTheDeviceClockAndNotWhenItGoesBack) {
  SetTickets(30);
  // 20 missing tickets at 120 s each make 2400 s. The date saved next is the current moment, so
  // moving the clock alone decides the time away.
  save->Save_GeneralInfo(MiniGameController::kKeyRecoveryTime, "2400");
  save->Save_GeneralInfo(MiniGameController::kKeyRecoveryDate, game::TimeManager::Calculate_DestTime(0.0f));
  engine_->clock().Set(engine::DeviceClock::UtcNow() + minutes{11});
  controller->Set_RecoveryItem();
  EXPECT_EQ(Tickets(), 35);
  EXPECT_FLOAT_EQ(controller->RecoveryTotal(), 1740.0f);
  EXPECT_FLOAT_EQ(controller->RecoveryNext(), 60.0f);

  // The device clock set back a day: nothing is added or taken.
  engine_->clock().Set(engine::DeviceClock::UtcNow() - hours{24});
  controller->Set_RecoveryItem();
  EXPECT_EQ(Tickets(), 35);
  EXPECT_FLOAT_EQ(controller->RecoveryTotal(), 1740.0f);

  // A stored date that is no date is counted as no time away, never as a failure.
  save->Save_GeneralInfo(MiniGameController::kKeyRecoveryDate, "garbled");
  controller->Set_RecoveryItem();
  EXPECT_EQ(Tickets(), 35);
}

TEST_F(MiniGameTest, EachSecondOfTheEventCountsTheRecoveryDownAndBringsATicketEvery120Seconds) {
  BuildRun();
  SetTickets(40);
  save->Save_GeneralInfo(MiniGameController::kKeyRecoveryTime, "1200");
  save->Save_GeneralInfo(MiniGameController::kKeyRecoveryDate, game::TimeManager::Calculate_DestTime(0.0f));
  engine_->Frame(kFrame);  // the controller starts: the event is on, the catch-up runs
  ASSERT_TRUE(controller->IsStart());
  // A tick each second (the frame past it dropped, so 61 frames of 1/60 s): the 120th brings a ticket.
  for (int i = 0; i < 61 * 119; ++i) engine_->Frame(kFrame);
  EXPECT_EQ(Tickets(), 40);
  for (int i = 0; i < 61 * 2; ++i) engine_->Frame(kFrame);
  EXPECT_EQ(Tickets(), 41);
  EXPECT_NEAR(controller->RecoveryTotal(), 1200.0f - 121.0f, 1.0f);
  // 1200 − 121 is 1079. Comparing three characters accepts a saved value from 1070 to 1079, so a
  // tick more or less does not matter.
  EXPECT_EQ(General(MiniGameController::kKeyRecoveryTime).substr(0, 3), "107");
}

TEST_F(MiniGameTest, OutsideTheEventDaysTheIconStaysHidden) {
  engine_->clock().Set(sys_days{2024y / June / 2});
  controller->m_icon = engine::GameObject::Create("Icon");
  BuildRun();
  engine_->Frame(kFrame);
  EXPECT_FALSE(controller->IsStart());
  EXPECT_FALSE(controller->m_icon->activeSelf());
  EXPECT_FALSE(controller->Is_UI_Open());
}

TEST_F(MiniGameTest, ABestScoreIsReplacedOnlyByAHigherOneAndAContinuedRunCountsOnce) {
  Game_MiniGame* run = BuildRun();
  // The best score and the sum move apart: 120 twice leaves the best at 120 but adds up to 240,
  // and the 80 that follows raises only the sum, to 320.
  controller->Save_BestScore(120);
  controller->Save_BestScore(120);
  EXPECT_EQ(controller->BestScore(), 120);
  EXPECT_EQ(controller->SaveScore(), 240);
  controller->Save_BestScore(80);
  EXPECT_EQ(General(MiniGameController::kKeyBestScore), "120");

  // A run crashes at 150, goes on for hearts, crashes again at 300 and stops: 300 is added once.
  run->Start_Game();
  run->m_score = 150;
  run->End_Game(true);
  // Going on settles the best score at once but leaves the sum at 320, since the run is not over.
  // Stop_MiniGame then adds the final 300 and gives 620; counting the 150 here as well would give
  // 770.
  controller->Restart_MiniGame();
  EXPECT_EQ(controller->BestScore(), 150);
  EXPECT_EQ(controller->SaveScore(), 320);
  run->m_score = 300;
  run->End_Game(true);
  controller->Stop_MiniGame();
  EXPECT_EQ(controller->SaveScore(), 620);
  EXPECT_EQ(General(MiniGameController::kKeySaveScore), "620");
  EXPECT_EQ(General(MiniGameController::kKeyBestScore), "300");

  // Read back as a new start reads them; a garbled score reads 0.
  save->Save_GeneralInfo(MiniGameController::kKeyBestScore, "12ab");
  controller->Get_BestScore();
  controller->Get_SaveScore();
  EXPECT_EQ(controller->BestScore(), 0);
  EXPECT_EQ(controller->SaveScore(), 620);
}

TEST_F(MiniGameTest, EveryHundredPointsSpeedsTheRunUpUntil1400AndShortensTheSpawnIntervalTo08) {
  Game_MiniGame* run = BuildRun();
  run->Start_Game();
  float speed = run->Speed();
  EXPECT_FLOAT_EQ(speed, 800.0f);
  // Scores are set by hand one at a time and no frame runs, so each hundred is met exactly once.
  // At 100 the speed is 800 × 1.07 = 856 and the interval 1.5 × 0.95 = 1.425. Fourteen such steps
  // give a speed of about 2062.8, while the interval reaches its floor of 0.8 at 1300.
  for (int score = 1; score <= 1600; ++score) {
    run->m_score = score;
    run->Calculate_Score();
    if (score == 100) {
      EXPECT_FLOAT_EQ(run->Speed(), 856.0f);
      EXPECT_FLOAT_EQ(run->m_map->Term(), 1.425f);
      EXPECT_EQ(run->ScoreLevel(), 2);
    }
    if (score == 1000) {
      EXPECT_NEAR(run->m_map->Term(), 0.8981f, 1e-4f);
    }
    if (score == 1400) speed = run->Speed();
  }
  EXPECT_NEAR(speed, 2062.8f, 0.5f);
  // 1500 raises the level but not the speed.
  EXPECT_FLOAT_EQ(run->Speed(), speed);
  EXPECT_EQ(run->ScoreLevel(), 17);
  EXPECT_FLOAT_EQ(run->m_map->Term(), 0.8f);
  // The hurdle row is the highest table score reached.
  EXPECT_EQ(run->HuddleScore(), 1000);
  // Finishing puts the interval back to 1.5, so the next run does not begin at the pace the last
  // one had reached.
  run->Finish_Game();
  EXPECT_FLOAT_EQ(run->m_map->Term(), 1.5f);
}

TEST_F(MiniGameTest, APointComesEveryTenthOfASecondAtMostOneAFrameAndHurdlesAfterTwoSeconds) {
  Game_MiniGame* run = BuildRun();
  run->Start_Game();
  for (int i = 0; i < 60; ++i) engine_->Frame(kFrame);
  // The time past each tenth is dropped: 6 or 7 frames a point.
  EXPECT_GE(run->Score(), 8);
  EXPECT_LE(run->Score(), 10);
  EXPECT_FALSE(run->m_map->IsStart());
  for (int i = 0; i < 70; ++i) engine_->Frame(kFrame);
  EXPECT_TRUE(run->m_map->IsStart());
  const int before = run->Score();
  // A frame of 0.2 s spans two tenths but gives one point, so five long frames add five points and
  // not ten.
  for (int i = 0; i < 5; ++i) engine_->Frame(0.2f);
  EXPECT_EQ(run->Score(), before + 5);

  // A crash clears the track and stops the spawning; a continued run waits one second.
  run->End_Game(true);
  EXPECT_FALSE(run->IsStart());
  EXPECT_FALSE(run->m_map->IsStart());
  run->Restart_Game();
  // 50 frames are 0.83 s and the next 15 bring it to 1.08 s, so there is one check on either side
  // of the one-second wait.
  for (int i = 0; i < 50; ++i) engine_->Frame(kFrame);
  EXPECT_FALSE(run->m_map->IsStart());
  for (int i = 0; i < 15; ++i) engine_->Frame(kFrame);
  EXPECT_TRUE(run->m_map->IsStart());
  EXPECT_TRUE(run->IsRestart());
}

TEST_F(MiniGameTest, ThePoolHandsOutItsOldestIdleCopyAndTakesItBackWhenHidden) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  engine::GameObject* original = engine::GameObject::Create("Original", root);
  auto* pool = root->AddComponent<game::ObjectPooling>();
  pool->Init_Pool(original, root, 5, true);
  ASSERT_EQ(pool->ObjectList().size(), 5u);
  EXPECT_EQ(pool->IdleCount(), 5);
  engine::GameObject* first = pool->Get_Object(false);
  EXPECT_EQ(first, pool->ObjectList()[0].get());
  EXPECT_FALSE(first->activeSelf());
  first->SetActive(true);
  EXPECT_EQ(pool->IdleCount(), 4);
  // Hiding the copy is enough to give it back, with no call to the pool. It joins the end of the
  // queue, which now runs 1, 2, 3, 4, 0.
  first->SetActive(false);
  EXPECT_EQ(pool->IdleCount(), 5);
  // Hidden again while idle, it is still queued once.
  pool->Return_Object(first);
  EXPECT_EQ(pool->IdleCount(), 5);
  // The queue is first in, first out: the first copy comes back last.
  for (int i = 1; i < 5; ++i) EXPECT_EQ(pool->Get_Object(false), pool->ObjectList()[static_cast<size_t>(i)].get());
  EXPECT_EQ(pool->Get_Object(false), first);
  // Empty: one more copy is made.
  engine::GameObject* extra = pool->Get_Object(false);
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(pool->ObjectList().size(), 6u);
}

TEST_F(MiniGameTest, TheDollJumpsOnceAtATimeFallsALittleFasterAndLandsOnItsRest) {
  engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
  engine::RectTransform* rt = engine::UiBuilder::CreateRect(canvas, "Doll", {200.0f, 200.0f});
  rt->setAnchoredPosition({-300.0f, -100.0f});
  auto* doll = rt->gameObject()->AddComponent<Game_MiniGame_Doll>();
  doll->m_height = 300.0f;
  doll->m_rectTransform = rt;
  // The height and the transform are assigned only after AddComponent, so OnEnable is called by
  // hand to run with both in place and the doll already at its rest.
  doll->OnEnable();
  doll->Start_Jump();
  ASSERT_TRUE(doll->IsJumping());
  int frames = 0;
  float top = 0.0f;
  // The cap of 200 frames ends the loop if the doll does not land, so the check below reports it
  // and the test does not hang.
  while (doll->IsJumping() && frames < 200) {
    engine_->Frame(kFrame);
    ++frames;
    top = std::max(top, doll->Height());
    if (frames == 10) {
      // A tap in mid-air changes nothing.
      const float h = doll->Height();
      doll->Start_Jump();
      EXPECT_FLOAT_EQ(doll->Height(), h);
    }
  }
  EXPECT_FALSE(doll->IsJumping());
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -100.0f);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, -300.0f);
  EXPECT_NEAR(top, 300.0f, 2.0f);
  // The fall runs 1.1 times as fast once the top is found: about 0.95 s, never a full second.
  EXPECT_LE(frames, 60);
  // Half a second up and 0.5 / 1.1 = 0.45 s down make about 57 frames.
  EXPECT_GE(frames, 55);
  // Tapping on landing starts the next jump at normal pace.
  doll->Start_Jump();
  engine_->Frame(kFrame);
  // After one frame the normal pace gives 4 × 300 × (1/60) × (59/60), about 19.7. A pace still
  // raised to 1.1 would give about 21.6 and miss the tolerance of 0.5.
  EXPECT_NEAR(doll->Height(), Game_MiniGame_Doll::JumpHeight(kFrame, 1.0f, 300.0f), 0.5f);
}

TEST_F(MiniGameTest, TheHitBoxOfTheDollsKindShowsElseTheUsualOne) {
  engine::GameObject* dollGo = engine::GameObject::Create("Doll");
  auto* doll = dollGo->AddComponent<Game_MiniGame_Doll>();
  // Makes a hidden child of the doll with a collider on it. The child's name is the only link to
  // its kind, so Set_Collider("3") depends on a child called "3".
  auto box = [dollGo](const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name, dollGo);
    go->SetActive(false);
    return go->AddComponent<game::Game_MiniGame_Collider>();
  };
  doll->m_normal = box("Normal");
  game::Game_MiniGame_Collider* small = box("3");
  doll->Set_Collider("3");
  EXPECT_EQ(doll->ShownCollider(), small);
  EXPECT_FALSE(doll->m_normal->gameObject()->activeSelf());
  // No child is called "5", so the usual box is shown. The box of kind 3 must be hidden in the
  // same call, or two would be active together.
  doll->Set_Collider("5");
  EXPECT_EQ(doll->ShownCollider(), doll->m_normal.get());
  EXPECT_FALSE(small->gameObject()->activeSelf());
}

// The step slots of the shipped table on a ready screen.
class MiniGameStepTest : public MiniGameTest {
 protected:
  // Adds the ready screen to the base fixture, which has to run first because it makes the
  // controller. The slot gets its lock and button before it is handed over as the template. Init
  // is left to Score, so a test sets a total before it touches the slots.
  void SetUp() override {
    MiniGameTest::SetUp();
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    engine::GameObject* screen = engine::UiBuilder::CreateRect(canvas, "Ready", {1040.0f, 460.0f})->gameObject();
    ready = screen->AddComponent<game::UI_MiniGame_Ready>();
    ready->m_controller = controller;
    engine::RectTransform* root = engine::UiBuilder::CreateRect(screen, "Root", {780.0f, 270.0f});
    ready->m_root = root;
    engine::GameObject* slot = engine::UiBuilder::CreateRect(root->gameObject(), "Slot", {210.0f, 250.0f})->gameObject();
    auto* reward = slot->AddComponent<UI_MiniGame_RewardSlot>();
    reward->m_lock = engine::GameObject::Create("Lock", slot);
    reward->m_button = game::ButtonPopup::Layout(slot, "Button", {190.0f, 64.0f});
    ready->m_slotTemplate = slot;
  }
  // Steps count from 1 and the list from 0. There is no range check, and the list is filled only
  // once Score has run Init.
  UI_MiniGame_RewardSlot* Slot(int step) { return ready->Slots()[static_cast<size_t>(step - 1)].get(); }
  // The total goes through the save and back into the controller, as a new start would read it,
  // before Init sets up the slots for it.
  void Score(int total) {
    save->Save_GeneralInfo(MiniGameController::kKeySaveScore, std::to_string(total));
    controller->Get_SaveScore();
    ready->Init(false);
  }
  game::UI_MiniGame_Ready* ready = nullptr;
};

TEST_F(MiniGameStepTest, StepsAreClaimedInOrderAndThePassStepNeedsItsPass) {
  Score(1600);
  ASSERT_EQ(ready->Slots().size(), 15u);
  // Step 1 and 2 first: step 3 cannot go before step 2, even with the score.
  EXPECT_TRUE(Slot(1)->Can_Recive(1600));
  EXPECT_FALSE(Slot(3)->Can_Recive(1600));
  Slot(3)->OnClick_GetItem();
  EXPECT_EQ(LastToast(), Word("toast_0291"));
  const int hearts = items->Heart();
  Slot(1)->OnClick_GetItem();
  EXPECT_EQ(General(MiniGameController::kKeyReciveReward), ",1");
  Slot(2)->OnClick_GetItem();
  EXPECT_EQ(General(MiniGameController::kKeyReciveReward), ",1,2");
  EXPECT_EQ(items->Heart(), hearts + 5);
  EXPECT_TRUE(Slot(1)->Is_AlreadyRecive());
  EXPECT_FALSE(Slot(2)->Can_Recive(1600));
  Slot(3)->OnClick_GetItem();
  Slot(4)->OnClick_GetItem();
  // Step 5 needs the first pass: its button shows the price and a tap buys it.
  ASSERT_EQ(Slot(5)->Data().m_package, "pack_pass1");
  EXPECT_FALSE(Slot(5)->Can_Recive(1600));
  EXPECT_EQ(Slot(5)->ButtonText(), game::PurchaseManager::instance()->Get_Pricing("pack_pass1"));
  EXPECT_TRUE(Slot(5)->IsLocked());
  engine::Recorder::Get().Clear();
  Slot(5)->OnClick_GetItem();
  EXPECT_EQ(engine::Recorder::Get().Last("PurchaseManager", "BuyProductID"), "pack_pass1");
  items->Get_ItemInfo(std::string("pack_pass1"))->m_iItemCount = 1;
  ready->Refresh_Slot();
  EXPECT_TRUE(Slot(5)->Can_Recive(1600));
  EXPECT_FALSE(Slot(5)->IsLocked());
  // Below the need: the score toast.
  Slot(5)->OnClick_GetItem();
  // Step 5 is claimed by now, so the order is kept and it is the score that stops step 6, hence a
  // different toast from the one step 3 gave.
  Slot(6)->OnClick_GetItem();
  EXPECT_EQ(LastToast(), Word("toast_0290"));
  EXPECT_EQ(General(MiniGameController::kKeyReciveReward), ",1,2,3,4,5");
}

TEST_F(MiniGameStepTest, TheCurrentStepIsTheFirstNotReachedAndTheStripScrollsToTheNextUsefulSlot) {
  // Reaching a need exactly is enough: 100 points finish step 1 and make step 2 the current one.
  // Past the last need the answer stays at 15.
  EXPECT_EQ(game::UI_MiniGame_Ready::Current_Step(*db, 0), 1);
  EXPECT_EQ(game::UI_MiniGame_Ready::Current_Step(*db, 100), 2);
  EXPECT_EQ(game::UI_MiniGame_Ready::Current_Step(*db, 350), 3);
  EXPECT_EQ(game::UI_MiniGame_Ready::Current_Step(*db, 999999), 15);
  Score(50);
  EXPECT_FLOAT_EQ(ready->RootX(), 0.0f);
  Score(350);
  Slot(1)->OnClick_GetItem();
  Slot(2)->OnClick_GetItem();
  ready->Calculate_SlotPos();
  // Nothing claimable: the first slot neither claimable nor claimed is step 3, two slots in.
  EXPECT_FLOAT_EQ(ready->RootX(), -(2.0f * game::UI_MiniGame_Ready::kSlotWidth + game::UI_MiniGame_Ready::kSlotMargin));
}

}  // namespace
