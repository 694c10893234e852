/*
 * Checks the strip of areas the player pages through: which areas are on it, where each one lies,
 * which one is selected, and how swipes move between them. The fixture builds a small scene whose
 * areas log their selection calls into one shared list, so tests compare both the resulting view
 * and the exact order of calls. Areas must be in the manager's table before the first frame,
 * because that frame lays the strip out. The touch fixture adds a collider and feeds pointer
 * events through the input queue, one stage per frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/hall/Area.h"
#include "game/hall/AreaManager.h"
#include "game/mainscreen/Navigation.h"
#include "game/mainscreen/NavigationButton.h"
#include "game/mainscreen/UI_Main.h"
#include "tests/game/RecordedCalls.h"

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Input;
using engine::InputEvent;
using engine::Vector2;
using game::AreaManager;
using Flag = game::AreaManager::Area_Flag;

namespace {

// The resources folder is found from the running binary, two levels up and then "resources", so
// the tests don't depend on the working directory. The lookup through /proc needs Linux.
std::string BuiltResources() { return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources").string(); }

constexpr Flag kAll[] = {Flag::Title,       Flag::Doll_Spnning, Flag::Doll_Create, Flag::Hall_First,
                         Flag::Hall_Sceond, Flag::Kitchen,      Flag::Tea_Harvest, Flag::Tea_Roasting};

// Records the areas' selection calls in order, as "+Name" and "-Name".
class RecordingArea : public game::Area {
 public:
  // The base class does its work first, so the log entry is written after the panel and state have
  // changed. The list pointer is not checked, so it must be set before the area can be selected.
  void Select_Area() override {
    Area::Select_Area();
    calls->push_back("+" + AreaManager::Name(m_eFlag));
  }
  void UnSelect_Area() override {
    Area::UnSelect_Area();
    calls->push_back("-" + AreaManager::Name(m_eFlag));
  }
  std::vector<std::string>* calls = nullptr;
};

// The eight areas of the strip, each with a panel, under the usual camera, with the main screen
// and a navigation bar; the scene has started.
class HallAreasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name into this buffer, so it has to be a writable array and not a
    // string literal.
    char tmpl[] = "/tmp/hallareas-XXXXXX";
    root_ = mkdtemp(tmpl);
    engine_ = std::make_unique<engine::Engine>();
    engine::Resources::setResourcesDir(BuiltResources());
    engine::Application::setPersistentDataPath(root_.string());
    engine::Log::ClearRecent();
    game::SaveManager::instance();
    camera_ = engine::Camera::CreateMain();
    GameObject* registry = GameObject::Create("UIManager");
    main_ = GameObject::Create("UI_Main", registry)->AddComponent<game::UI_Main>();
    registry->AddComponent<game::UIManager>();

    areas_ = AreaManager::instance();
    areas_->Set_Navigation(game::Navigation::Layout(GameObject::Create("NavigationRoot")));
    for (Flag flag : kAll) {
      GameObject* go = GameObject::Create(AreaManager::Name(flag), areas_->gameObject());
      auto* area = go->AddComponent<RecordingArea>();
      area->calls = &calls_;
      area->m_area_UI = GameObject::Create(AreaManager::Name(flag) + "_UI");
      // The table is indexed by the flag's bit number, which is fixed, unlike an area's position
      // on the strip.
      areas_->m_Area[static_cast<size_t>(AreaManager::Get_AreaIndex(flag))] = area;
    }
    // The first frame starts the components and lays the strip out.
    Step();
  }
  void TearDown() override {
    // The engine goes first, so nothing it owns can still use the save folder once that is
    // removed.
    engine_.reset();
    fs::remove_all(root_);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 60.0f);
  }
  std::string Shown() const { return AreaManager::Name(areas_->CurrentArea()); }
  game::Area* AreaOf(Flag flag) const { return areas_->Get_Area(flag); }
  bool PanelShown(Flag flag) const { return AreaOf(flag)->m_area_UI->activeSelf(); }
  float X(Flag flag) const { return AreaOf(flag)->transform()->position().x; }
  engine::Vector3 Camera() const { return camera_->transform()->position(); }

  fs::path root_;
  std::unique_ptr<engine::Engine> engine_;
  engine::Camera* camera_ = nullptr;
  game::UI_Main* main_ = nullptr;
  AreaManager* areas_ = nullptr;
  std::vector<std::string> calls_;
};

// Two numberings meet here. The table slot comes from the flag's bit, while the strip position
// counts only areas in use: the kitchen's bit is 32, slot 5, yet it is at position 3 because slots
// 1 and 4 are not in use. A flag without a position, or without a bit, gives -1.
TEST_F(HallAreasTest, TheStripStartsWithTheFourStartingAreasInBitOrder) {
  EXPECT_EQ(areas_->m_iUseAreaFlag, 1 | 4 | 8 | 32);
  ASSERT_EQ(areas_->m_UseAreaList.size(), 4u);
  EXPECT_EQ(areas_->m_UseAreaList[0], AreaOf(Flag::Title));
  EXPECT_EQ(areas_->m_UseAreaList[1], AreaOf(Flag::Doll_Create));
  EXPECT_EQ(areas_->m_UseAreaList[2], AreaOf(Flag::Hall_First));
  EXPECT_EQ(areas_->m_UseAreaList[3], AreaOf(Flag::Kitchen));
  EXPECT_EQ(areas_->Get_UseAreaIndex(Flag::Kitchen), 3);
  EXPECT_EQ(areas_->Get_UseAreaIndex(Flag::Tea_Harvest), -1);
  EXPECT_EQ(AreaManager::Get_AreaIndex(static_cast<Flag>(0)), -1);
  EXPECT_EQ(AreaManager::Get_AreaIndex(Flag::Tea_Roasting), 7);
  // Laid out without selecting anything: the title is in view, the kitchen to its left.
  EXPECT_EQ(Shown(), "Title");
  EXPECT_TRUE(calls_.empty());
  EXPECT_FLOAT_EQ(X(Flag::Title), 0.0f);
  EXPECT_FLOAT_EQ(X(Flag::Doll_Create), 10.8f);
  EXPECT_FLOAT_EQ(X(Flag::Kitchen), -10.8f);
  // Locked areas stay hidden and each area knows its flag.
  EXPECT_FALSE(AreaOf(Flag::Tea_Harvest)->gameObject()->activeSelf());
  EXPECT_EQ(AreaOf(Flag::Kitchen)->m_eFlag, Flag::Kitchen);
}

TEST_F(HallAreasTest, NextAndPreviousWrapAroundTheStripBothWays) {
  areas_->Change_Area(Flag::Kitchen);
  calls_.clear();
  // The setup change to the kitchen may have been recorded too; clearing leaves only the moves
  // made below.
  engine::Recorder::Get().Clear();

  areas_->ChangeNext();
  EXPECT_EQ(Shown(), "Title");
  EXPECT_EQ(calls_, (std::vector<std::string>{"-Kitchen", "+Title"}));
  EXPECT_EQ(recorded::Details("UI_Main", "MainDeco_Move"), std::vector<std::string>{"1"});  // "go_right" past the last area
  EXPECT_FALSE(PanelShown(Flag::Kitchen));
  EXPECT_TRUE(PanelShown(Flag::Title));
  EXPECT_TRUE(areas_->m_navi->Button(Flag::Title)->IsOpen());
  EXPECT_FLOAT_EQ(X(Flag::Kitchen), -10.8f);  // the last lies left of the first

  areas_->ChangeBefore();
  EXPECT_EQ(Shown(), "Kitchen");
  EXPECT_EQ(recorded::Details("UI_Main", "MainDeco_Move"), (std::vector<std::string>{"1", "2"}));  // "go_left" before the first
  EXPECT_FLOAT_EQ(X(Flag::Kitchen), 0.0f);
  EXPECT_FLOAT_EQ(X(Flag::Hall_First), -10.8f);
  EXPECT_FLOAT_EQ(X(Flag::Title), 10.8f);  // the first lies right of the last
  EXPECT_TRUE(engine::Log::Contains("AreaManager: area Kitchen"));
}

// The integer overload takes a strip position, and position 2 is the first hall. Camera and strip
// are pushed off centre by hand, so the second call has something to bring back while the
// selection log stays empty.
TEST_F(HallAreasTest, ChangingToTheShownPositionOnlyLaysOutAndRestsTheCamera) {
  areas_->Change_Area(2);
  calls_.clear();
  camera_->transform()->setPosition({-2.0f, 0.0f, -10.0f});
  areas_->transform()->setPosition({1.5f, 0.0f, 0.0f});
  areas_->Change_Area(2);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(Camera(), (engine::Vector3{0.0f, 0.0f, -10.0f}));
  EXPECT_FLOAT_EQ(areas_->transform()->position().x, 0.0f);
  EXPECT_EQ(Shown(), "Hall_First");
}

// The harvest has no strip position (-1), and the view ends at position 3, the kitchen.
TEST_F(HallAreasTest, ALockedAreaSendsTheViewToTheLastPosition) {
  areas_->Change_Area(Flag::Tea_Harvest);
  EXPECT_EQ(Shown(), "Kitchen");
  areas_->Change_Area(Flag::Hall_First);
  EXPECT_EQ(Shown(), "Hall_First");
}

// Covers all four ways to move: next, previous, by position and by flag.
TEST_F(HallAreasTest, NothingMovesWhileTheStripIsLocked) {
  areas_->Change_Area(Flag::Hall_First);
  calls_.clear();
  areas_->MOVEABLE(false);
  areas_->ChangeNext();
  areas_->ChangeBefore();
  areas_->Change_Area(0);
  areas_->Change_Area(Flag::Kitchen);
  EXPECT_EQ(Shown(), "Hall_First");
  EXPECT_TRUE(calls_.empty());
}

// The current position is a number, not an area. The second hall's bit lies between the first hall
// and the kitchen, so it takes position 3 and pushes the kitchen to 4, while the view stays at 3.
// The kitchen is unselected, but the newcomer is not selected.
TEST_F(HallAreasTest, OpeningAnAreaLeavesThePositionInViewUnselected) {
  areas_->Change_Area(Flag::Kitchen);
  calls_.clear();
  areas_->Open_Area(Flag::Hall_Sceond);
  // Position 3 now holds the second hall; the kitchen moved right and nothing was selected.
  EXPECT_EQ(areas_->GetCurrentAreaIndex(), 3);
  EXPECT_EQ(Shown(), "Hall_Sceond");
  EXPECT_EQ(calls_, std::vector<std::string>{"-Kitchen"});
  EXPECT_FALSE(PanelShown(Flag::Kitchen));
  EXPECT_TRUE(AreaOf(Flag::Hall_Sceond)->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(X(Flag::Hall_Sceond), 0.0f);
  EXPECT_FLOAT_EQ(X(Flag::Kitchen), 10.8f);
  EXPECT_TRUE(areas_->m_navi->Button(Flag::Hall_Sceond)->m_isUse);
  // The next change selects again.
  areas_->ChangeNext();
  // Leaving the second hall unselects it even though it was never selected.
  EXPECT_EQ(calls_, (std::vector<std::string>{"-Kitchen", "-Hall_Sceond", "+Kitchen"}));
}

// Set_Area changes the bit and the navigation button at once, but the list of used areas stays as
// it was until Refresh_Area rebuilds it. Code that reads positions in between still sees the old
// strip.
TEST_F(HallAreasTest, ClearingABitTakesTheAreaOutOfTheStripAtTheNextRebuild) {
  areas_->Set_Area(Flag::Doll_Create, false);
  EXPECT_EQ(areas_->m_UseAreaList.size(), 4u);  // not rebuilt yet
  EXPECT_FALSE(areas_->m_navi->Button(Flag::Doll_Create)->m_isUse);
  areas_->Refresh_Area();
  EXPECT_EQ(areas_->m_UseAreaList.size(), 3u);
  EXPECT_FALSE(AreaOf(Flag::Doll_Create)->gameObject()->activeSelf());
  EXPECT_EQ(areas_->Get_UseAreaIndex(Flag::Doll_Create), -1);

  // A strip of one area has no neighbour to wrap to: the area stays under the camera.
  for (Flag flag : {Flag::Hall_First, Flag::Kitchen}) areas_->Set_Area(flag, false);
  areas_->Refresh_Area();
  areas_->ChangeNext();
  EXPECT_EQ(Shown(), "Title");
  EXPECT_FLOAT_EQ(X(Flag::Title), 0.0f);
}

// A finger on the manager's own collider: 100 screen points per world unit.
class HallAreasTouchTest : public HallAreasTest {
 protected:
  void SetUp() override {
    HallAreasTest::SetUp();
    auto* box = areas_->gameObject()->AddComponent<engine::BoxCollider>();
    // Wide enough to stay under the finger wherever a swipe goes.
    box->size = {200.0f, 200.0f, 1.0f};
    box->center = {0.0f, 0.0f, 5.0f};
    areas_->Change_Area(Flag::Hall_First);
    Step();
  }
  // Plays press, drag and release on separate frames. The pointer is first moved to the start so
  // the jump from the previous swipe's end doesn't count as dragging. The camera is sampled before
  // the release, since releasing puts it back to rest.
  void Swipe(Vector2 delta) {
    const Vector2 start{540.0f, 960.0f};
    const Vector2 end{start.x + delta.x, start.y + delta.y};
    Input::Enqueue({InputEvent::Kind::PointerMove, start});
    Input::Enqueue({InputEvent::Kind::PointerDown, start});
    Step();
    Input::Enqueue({InputEvent::Kind::PointerMove, end});
    Step();
    dragged_ = Camera();
    Input::Enqueue({InputEvent::Kind::PointerUp, end});
    Step();
  }
  engine::Vector3 dragged_{};
};

// The limit shown by the cases is 3.6 units: 360 points snap back and 361 change the area. The
// cases share one scene, so each starts where the one before ended; the swipe right begins in the
// kitchen and returns to the first hall.
TEST_F(HallAreasTouchTest, ReleasesSwipeOnlyPastThreeAndAHalfUnits) {
  struct Case {
    const char* name;
    Vector2 delta;
    const char* expected;
  };
  const Case cases[] = {
      {"3.6 left snaps back", {-360.0f, 0.0f}, "Hall_First"},
      {"3.61 left goes to the next", {-361.0f, 0.0f}, "Kitchen"},
      {"3.61 right goes back", {361.0f, 0.0f}, "Hall_First"},
      {"up 6.5 goes to the first hall", {0.0f, 650.0f}, "Hall_First"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Swipe(c.delta);
    EXPECT_EQ(Shown(), c.expected);
    EXPECT_EQ(Camera(), (engine::Vector3{0.0f, 0.0f, -10.0f}));
  }
  // While dragging, the camera followed the finger.
  Swipe({-200.0f, 0.0f});
  // The camera moves against the finger: 200 points to the left is 2 units to the right.
  EXPECT_NEAR(dragged_.x, 2.0f, 1e-4f);
  EXPECT_TRUE(engine::Log::Contains("vMouseMove : "));

  // Starting from the kitchen makes the jump visible: 6.5 units up wins over 1 unit sideways.
  areas_->Change_Area(Flag::Kitchen);
  Swipe({-100.0f, 650.0f});
  EXPECT_EQ(Shown(), "Hall_First");
  Swipe({0.0f, 630.0f});
  EXPECT_EQ(Shown(), "Hall_First");
}

}  // namespace
