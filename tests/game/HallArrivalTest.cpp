/*
 * Checks when customers arrive in the halls and what speeds up, holds or skips an arrival. A
 * countdown runs at a speed set by the sign board and by whether the garden is open; at zero a
 * customer kind is drawn for a free seat and a new wait begins. A full gauge starts a fever that
 * shortens the waits, and its state is kept in the save as a gauge and an end time. Most tests
 * call Start, adjust fields, then advance simulated frames, while anything the hall must find at
 * startup is put in place before Start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/world/Camera.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/doll/SignBoard.h"
#include "game/hall/Area.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/CustomerEnterController.h"
#include "game/hall/Hall_Customer.h"
#include "game/quest/QuestManager.h"
#include "game/data/DataBaseManager.h"
#include "game/story/CutSceneManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/RecordedCalls.h"

namespace fs = std::filesystem;
using engine::GameObject;
using game::AreaManager;
using game::Area_Hall;
using game::Hall_Customer;
using Flag = game::AreaManager::Area_Flag;
using State = game::Hall_Customer::State;

namespace {

std::string BuiltResources() { return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources").string(); }

// The doll workshop with its sign board, both halls with two seats each, the kitchen and a locked
// harvest garden, on the shipped tables; nothing saved yet (a new player).
class HallArrivalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/hallarrival-XXXXXX";
    root_ = mkdtemp(tmpl);
    engine_ = std::make_unique<engine::Engine>();
    engine::Resources::setResourcesDir(BuiltResources());
    engine::Application::setPersistentDataPath(root_.string());
    engine::Log::ClearRecent();
    // The entry tables are static and outlive the engine, so they are cleared before and after
    // each test; otherwise one test's kinds would be drawn in the next.
    game::CustomerEnterController::Clear_EnterData();
    game::SaveManager::instance();
    engine::Camera::CreateMain();
  }
  void TearDown() override {
    engine_.reset();
    game::CustomerEnterController::Clear_EnterData();
    fs::remove_all(root_);
  }

  // Lays the strip out and starts the scene.
  void Start() {
    // Kept apart from SetUp so a test can add owned items or saved values that the hall reads when
    // it starts.
    areas_ = AreaManager::instance();
    for (Flag flag : {Flag::Title, Flag::Doll_Create, Flag::Hall_First, Flag::Hall_Sceond, Flag::Kitchen,
                      Flag::Tea_Harvest}) {
      GameObject* go = GameObject::Create(AreaManager::Name(flag), areas_->gameObject());
      // Switched off before any component is added, so no area is active until the strip puts it
      // to use.
      go->SetActive(false);
      // Only the first hall gets the hall logic; it also runs the second hall's seats, which is
      // why the cast below is valid for this flag alone.
      game::Area* area = flag == Flag::Hall_First ? go->AddComponent<Area_Hall>() : go->AddComponent<game::Area>();
      areas_->m_Area[static_cast<size_t>(AreaManager::Get_AreaIndex(flag))] = area;
      if (flag == Flag::Doll_Create) GameObject::Create("SignBoard", go)->AddComponent<game::SignBoard>();
    }
    hall_ = static_cast<Area_Hall*>(areas_->Get_Area(Flag::Hall_First));
    for (Flag flag : {Flag::Hall_First, Flag::Hall_Sceond}) {
      GameObject* group = GameObject::Create("Seats", areas_->Get_Area(flag)->gameObject());
      // Seats are numbered across both halls in one list: 0 and 1 in the first, 2 and 3 in the
      // second.
      const int first = flag == Flag::Hall_First ? 0 : 2;
      for (int seat = first; seat < first + 2; ++seat) {
        hall_->m_customers[static_cast<size_t>(seat)] = Hall_Customer::Create_Seat(group, seat);
      }
    }
    // Done before the first frame, so the scene starts with the first hall in view.
    areas_->Change_Area(Flag::Hall_First);
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 60.0f);
  }
  // Adding one half rounds to the nearest frame, so a product just under a whole number doesn't
  // lose one.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  int Seated() const {
    int n = 0;
    for (const auto& seat : hall_->m_customers) n += seat && !seat->EMPTY() ? 1 : 0;
    return n;
  }
  // The shipped entry table holds other kinds; one admitted kind makes the draw predictable.
  static void OnlyKind(const std::string& code) {
    game::CustomerEnterController::Clear_EnterData();
    // The condition row and the customer list are joined by the same key, so both need an entry
    // for the kind to be drawn.
    game::CustomerEnterController::ConditionDict().TryAdd("only", {"only", 10, "", ""});
    game::CustomerEnterController::CustomerDict().TryAdd("only", {code});
  }
  // A customer held in a state for the test: its timer far from running out.
  void Hold(int seat, State state) {
    hall_->Change_HallCustomerState(seat, state);
    // Written after the state change, so it replaces any timer that change has set.
    hall_->m_customers[static_cast<size_t>(seat)]->m_fTimeDelta = 1000.0f;
  }
  std::string General(const std::string& key) { return game::SaveManager::instance()->Get_GeneralInfo(key); }

  fs::path root_;
  std::unique_ptr<engine::Engine> engine_;
  AreaManager* areas_ = nullptr;
  Area_Hall* hall_ = nullptr;
};

TEST_F(HallArrivalTest, ANewPlayersCustomersComeAtTheSlowSignSpedUpUntilTheGardenOpens) {
  Start();
  // A first run shows the slow sign: 0.6, times 2.5 before the garden opens, i.e. 1.5 per second.
  EXPECT_EQ(General("SignBoard"), "SLOW");
  EXPECT_FLOAT_EQ(hall_->m_initTime_signBoard, 0.6f);
  // 6.6 s at 1.5 per second uses up 9.9 of the first 10 s.
  Seconds(6.6f);
  EXPECT_EQ(Seated(), 0);
  Seconds(0.1f);  // 10 s / 1.5 = 6.67 s
  EXPECT_EQ(Seated(), 1);
  EXPECT_NEAR(hall_->m_fLastTime, 23.0f, 0.1f);
  Seconds(15.2f);
  EXPECT_EQ(Seated(), 1);
  Seconds(0.2f);  // 23 s / 1.5 = 15.33 s
  EXPECT_EQ(Seated(), 2);
  // Two seats in use: the second hall's seats stay empty however long the hall runs.
  Seconds(40.0f);
  EXPECT_TRUE(hall_->m_customers[2]->EMPTY());
  EXPECT_TRUE(hall_->m_customers[3]->EMPTY());
}

// The open sign's speed of 1.0 becomes 2.5 before the garden opens, and 23 / 2.5 = 9.2 s. After
// 9.1 s, 22.75 are used up; 0.2 s later, 23.25.
TEST_F(HallArrivalTest, TheOpenSignBeforeTheGardenRunsOutTwentyThreeSecondsInNinePointTwo) {
  Start();
  hall_->Set_HallTime(1.0f);
  hall_->m_fLastTime = 23.0f;
  Seconds(9.1f);
  EXPECT_EQ(Seated(), 0);
  Seconds(0.2f);
  EXPECT_EQ(Seated(), 1);
}

TEST_F(HallArrivalTest, OnceTheGardenIsOpenArrivalsRunAtTheSignsSpeedAndWaitTwentyEight) {
  Start();
  // The garden is opened both as a quest feature and as an area on the strip.
  game::QuestManager::instance()->m_openFeatures.insert(game::QuestManager::OPEN::HARVEST);
  areas_->Open_Area(Flag::Tea_Harvest);
  hall_->Set_HallTime(1.0f);
  // The first wait is still 10 s, now at plain speed, so the customer comes between 9.9 s and 10.1
  // s.
  Seconds(9.9f);
  EXPECT_EQ(Seated(), 0);
  Seconds(0.2f);
  EXPECT_EQ(Seated(), 1);
  EXPECT_NEAR(hall_->m_fLastTime, 28.0f, 0.2f);
}

TEST_F(HallArrivalTest, ClosedHallsAndPausedGameTimeHoldTheCountdown) {
  Start();
  hall_->Set_Hall_Open(false);
  Seconds(20.0f);
  EXPECT_EQ(Seated(), 0);
  // One frame at speed 1.5 takes just 0.025 off the 10 s, well inside the tolerance.
  EXPECT_NEAR(hall_->m_fLastTime, 10.0f, 0.05f);  // only the first frame counted
  hall_->Set_Hall_Open(true);
  game::TimeManager::instance()->Pause();
  Seconds(20.0f);
  EXPECT_EQ(Seated(), 0);
  game::TimeManager::instance()->Resume();
  // 7 s at 1.5 covers 10.5, enough for the untouched wait but far short of a second arrival.
  Seconds(7.0f);
  EXPECT_EQ(Seated(), 1);
}

TEST_F(HallArrivalTest, AFullGaugeStartsFeverAndTheNextFreeSeatFillsAtOnce) {
  Start();
  // Needed first: under the slow sign the gauge calls below would do nothing.
  hall_->Set_HallTime(1.0f);
  // A player who has had the fever tutorial: the fever asks for it again, but it does not run.
  game::TutorialManager::instance()->m_tutorialCanStart[static_cast<int>(game::TutorialManager::STATE::buff)] = false;
  Hold(0, State::WAIT);
  // A dirty seat still counts as taken, so with both seats held no one can arrive until seat 1 is
  // emptied.
  Hold(1, State::Dirty);
  // Each step is worth 10 points: 4 steps give 40, taking away 5 would give -10 and stops at 0,
  // and 10 steps fill the gauge to 100.
  hall_->Increase_Buff(4);
  EXPECT_EQ(General("BuffGauge"), "40/");
  hall_->Decrease_Buff(5);
  EXPECT_EQ(hall_->BuffGauge(), 0);  // never below 0
  hall_->Increase_Buff(10);
  EXPECT_TRUE(hall_->BUFF_MODE());
  EXPECT_EQ(hall_->BuffGauge(), 100);
  EXPECT_FLOAT_EQ(hall_->MAX_TIME(), 20.0f);
  EXPECT_EQ(General("BuffGauge").substr(0, 2), "0/");
  EXPECT_EQ(General("BuffGauge").size(), 16u);  // "0/" and the end time yyyyMMddHHmmss
  EXPECT_EQ(recorded::Enums<game::TutorialManager::STATE>("TutorialManager", "Start_Tutorial").back(),
            game::TutorialManager::STATE::buff);
  // Gauge changes are ignored during the fever.
  hall_->Increase_Buff(3);
  EXPECT_EQ(hall_->BuffGauge(), 100);

  Seconds(1.0f);
  EXPECT_EQ(Seated(), 2);
  // Within one frame of being emptied the seat is filled again, and the next wait starts at the
  // fever's 5 s.
  hall_->Change_HallCustomerState(1, State::Empty);
  Step();
  EXPECT_EQ(Seated(), 2);
  EXPECT_FALSE(hall_->m_customers[1]->EMPTY());
  EXPECT_FLOAT_EQ(hall_->m_fLastTime, 5.0f);

  // The fever clock runs on plain frame time: a game pause does not stop it.
  game::TimeManager::instance()->Pause();
  Seconds(18.0f);  // 19 s into the 20 s fever
  EXPECT_TRUE(hall_->BUFF_MODE());
  // This brings the fever to about 20.5 s, past its 20 s. The save then keeps the slash but no end
  // time.
  Seconds(1.5f);
  EXPECT_FALSE(hall_->BUFF_MODE());
  EXPECT_EQ(hall_->BuffGauge(), 0);
  EXPECT_EQ(General("BuffGauge"), "0/");
}

TEST_F(HallArrivalTest, TheSlowSignIgnoresEveryGaugeChange) {
  Start();
  ASSERT_FLOAT_EQ(hall_->m_initTime_signBoard, 0.6f);
  hall_->Increase_Buff(12);
  EXPECT_EQ(hall_->BuffGauge(), 0);
  EXPECT_FALSE(hall_->BUFF_MODE());
  EXPECT_EQ(General("BuffGauge"), "");
}

// The saved text is the gauge, a slash and an end time. The slash may be missing, an unreadable
// gauge counts as 0, and an unreadable or absent time means no time left.
TEST_F(HallArrivalTest, SavedFeverValuesReadSafely) {
  Start();
  game::SaveManager* save = game::SaveManager::instance();
  struct Case {
    std::string saved;
    int gauge;
    bool timeLeft;
  };
  const Case cases[] = {{"", 0, false},        {"30/", 30, false}, {"30", 30, false},
                        {"abc/", 0, false},    {"/", 0, false},    {"0/not a time", 0, false},
                        {"0/" + game::TimeManager::Calculate_DestTime(60.0f), 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    save->Save_GeneralInfo("BuffGauge", c.saved);
    EXPECT_EQ(hall_->Get_BuffGauge(), c.gauge);
    if (c.timeLeft) {
      // The end time is stored in whole seconds and the clock keeps running, hence the tolerance
      // of 2 s.
      EXPECT_NEAR(hall_->Get_BuffTime(), 60.0f, 2.0f);
    } else {
      EXPECT_EQ(hall_->Get_BuffTime(), 0.0f);
    }
  }
}

TEST_F(HallArrivalTest, FeverGrantedFromOutsideCutsTheWaitAndEndsLikeAnyOther) {
  Start();
  hall_->m_fLastTime = 20.0f;
  // The fever is written straight into the save; the hall learns of it only through the reload on
  // the next line.
  game::SaveManager::instance()->Save_GeneralInfo("BuffGauge", "0/" + game::TimeManager::Calculate_DestTime(30.0f));
  hall_->ReLoad_Buff();
  EXPECT_TRUE(hall_->BUFF_MODE());
  EXPECT_FLOAT_EQ(hall_->m_fLastTime, 5.0f);
  EXPECT_NEAR(hall_->BUFF_TIME(), 30.0f, 1.5f);
  // Longer than the 30 s granted plus the 1.5 s tolerance above.
  Seconds(32.0f);
  EXPECT_FALSE(hall_->BUFF_MODE());
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("BuffGauge"), "0/");
}

// Kind numbers start at 0, so "customer3" is kind 2. It is the only kind admitted and already sits
// at seat 0, so avoiding repeats would leave nothing to draw; the draw returns 2 again and seat 1
// gets the same kind.
TEST_F(HallArrivalTest, TooFewAdmittedKindsRepeatAKindInsteadOfDrawingForever) {
  Start();
  OnlyKind("customer3");
  hall_->m_customers[0]->m_iCustomerKind = 2;
  Hold(0, State::WAIT);
  EXPECT_EQ(hall_->Get_Custmer(), 2);
  hall_->Set_HallTime(1.0f);
  hall_->m_fLastTime = 0.0f;
  Step(2);
  EXPECT_EQ(hall_->m_customers[1]->CUSTOMER_KIND(), 2);
  EXPECT_FALSE(hall_->m_customers[1]->EMPTY());
}

// A draw that admits nobody returns -1 and the seats stay empty. The wait still starts over at 23
// s, so the failed draw isn't tried again on every frame.
TEST_F(HallArrivalTest, WithNobodyAdmittedTheArrivalIsSkipped) {
  Start();
  game::CustomerEnterController::Clear_EnterData();
  game::CustomerEnterController::ConditionDict().TryAdd("later", {"later", 10, "991231", ""});
  game::CustomerEnterController::CustomerDict().TryAdd("later", {"customer1"});
  EXPECT_EQ(hall_->Get_Custmer(), -1);
  hall_->Set_HallTime(1.0f);
  hall_->m_fLastTime = 0.0f;
  Step();
  EXPECT_EQ(Seated(), 0);
  EXPECT_NEAR(hall_->m_fLastTime, 23.0f, 0.05f);
  EXPECT_TRUE(engine::Log::Contains("arrival skipped"));
}

// Both draws return the animal, but the cut-scene is started by the first one only. The saved
// "True" is what remains afterwards as the mark that the story has been shown.
TEST_F(HallArrivalTest, TheFirstAnimalPlaysItsCutSceneOnce) {
  Start();
  // The scene makes its cut-scene player (and the story tables it reads) before any customer comes.
  game::DataBaseManager::instance();
  game::CutSceneManager::instance();
  OnlyKind("animal_2");
  EXPECT_EQ(hall_->Get_Custmer(), static_cast<int>(Area_Hall::Kind::Animal_2));
  // The cut-scene keeps the hall closed while it shows; the player pages through it.
  game::CutSceneManager::instance()->End_CutScene();
  EXPECT_EQ(hall_->Get_Custmer(), static_cast<int>(Area_Hall::Kind::Animal_2));
  EXPECT_EQ(recorded::Details("CutSceneManager", "Initiate_CutScene"), std::vector<std::string>{"AnimalCustomer"});
  EXPECT_EQ(General("AnimalCustomerStory"), "True");
}

// The two lookups treat an unknown name differently: the conversion falls back to 0, which can't
// be told from a real kind, while Get_CustomerNum returns -1. Use the latter where a name may be
// unknown.
TEST_F(HallArrivalTest, KindNamesMatchIgnoringCase) {
  EXPECT_EQ(Area_Hall::ConvertCustomer_StringToInt("CUSTOMER12"), 11);
  EXPECT_EQ(Area_Hall::ConvertCustomer_StringToInt("questman"), 12);
  EXPECT_EQ(Area_Hall::ConvertCustomer_StringToInt("hana"), 0);
  EXPECT_EQ(Area_Hall::Get_CustomerNum("hana"), -1);
  EXPECT_EQ(Area_Hall::Get_CustomerNum("Animal_4"), 16);
}

TEST_F(HallArrivalTest, AnOwnedSecondHallOpensAtStartWithFourSeats) {
  game::ItemManager* items = game::ItemManager::instance();
  // Added before Start, because ownership decides at startup whether the second hall joins the
  // strip and seats 2 and 3 come into use.
  items->Add_Item(items->Get_ItemInfo("item_addhall")->m_iItemCode, 1);
  Start();
  EXPECT_TRUE(hall_->HALL_SECOND_USE());
  EXPECT_EQ(hall_->m_iUseCustomer, 4);
  EXPECT_GE(areas_->Get_UseAreaIndex(Flag::Hall_Sceond), 0);
}

// Seats are hidden through their parent group, not one by one. Seats 0 and 3 stand for the two
// groups, and the second hall's group is switched too, although that hall is not open here.
// Leaving the mode undoes all three effects.
TEST_F(HallArrivalTest, InteriorModeLocksTheStripPausesTheGameAndHidesTheSeats) {
  Start();
  hall_->Set_InteriorMode(true);
  EXPECT_FALSE(areas_->MOVEABLE());
  EXPECT_EQ(game::TimeManager::instance()->DELTA_TIME_SEPRATE(), 0.0f);
  EXPECT_FALSE(hall_->m_customers[0]->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(hall_->m_customers[3]->transform()->parent()->gameObject()->activeSelf());
  hall_->Set_InteriorMode(false);
  EXPECT_TRUE(areas_->MOVEABLE());
  EXPECT_GT(game::TimeManager::instance()->DELTA_TIME_SEPRATE(), 0.0f);
  EXPECT_TRUE(hall_->m_customers[0]->transform()->parent()->gameObject()->activeSelf());
}

}  // namespace
