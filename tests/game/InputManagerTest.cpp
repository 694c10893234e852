/*
 * Feeds queued pointer events through whole engine frames and checks what the input manager makes
 * of them: swipes between areas, the strip following the finger, cancelled taps, the idle hall
 * closing, dragged item copies and ray casts. Start builds the areas, camera and tutorial and has
 * to run before the other helpers, which use the pointers it fills. Press, MoveTo and Release each
 * queue their events and then step one frame, so a gesture spreads over several frames as a real
 * one does. Distances are given in screen points and judged in world units, 100 points to the
 * unit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "game/core/Constant.h"
#include "game/core/InputManager.h"
#include "game/core/Item.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/hall/Area.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/popup/PopupManager.h"
#include "game/popup/SimplePopupController.h"
#include "game/quest/QuestManager.h"
#include "game/tutorial/Tutorial.h"
#include "tests/game/ManagerTestFixture.h"

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Input;
using engine::InputEvent;
using engine::Vector2;
using game::AreaManager;
using game::InputManager;
using Flag = game::AreaManager::Area_Flag;

namespace {

// The camera shows 100 screen points per world unit; the pointer starts at the screen's centre.
constexpr float kPx = 100.0f;
// Half of a screen of 1080 by 1920 points, which the camera shows as 10.8 by 19.2 units.
const Vector2 kCentre{540.0f, 960.0f};

class InputManagerTest : public manager_test::ManagerTestFixture {
 protected:
  InputManagerTest() : ManagerTestFixture("inputmanager") {}

  // A strip of three unlocked areas (Title, the first hall, the kitchen), each with a screen, seen
  // through the usual camera, with the view on the first hall.
  InputManager* Start(bool moveable = true) {
    game::SaveManager::instance();
    engine::Camera::CreateMain();
    GameObject* registry = GameObject::Create("UIManager");
    GameObject* tuto = GameObject::Create("Tutorial", registry);
    tutorial_ = tuto->AddComponent<game::Tutorial>();
    tutorial_->m_guide_Slide = GameObject::Create("GuideSlide", tuto);
    tuto->SetActive(false);
    registry->AddComponent<game::UIManager>();

    areas_ = AreaManager::instance();
    // Areas are stored by the bit number of their flag. The three slots not filled below stay
    // null, and swipes still wrap from the kitchen round to Title.
    areas_->m_Area.assign(6, nullptr);
    for (Flag flag : {Flag::Title, Flag::Hall_First, Flag::Kitchen}) {
      // The position of the flag's single set bit gives both the slot and the place on the strip:
      // a flag of value 4 goes to slot 2, two screen widths along.
      const int bit = std::countr_zero(static_cast<unsigned>(flag));
      GameObject* go = GameObject::Create(AreaManager::Name(flag), areas_->gameObject());
      go->transform()->setLocalPosition({static_cast<float>(bit) * game::Constant::fScreenFactorX, 0.0f, 0.0f});
      game::Area* area =
          flag == Flag::Hall_First ? go->AddComponent<game::Area_Hall>() : go->AddComponent<game::Area>();
      area->m_area_UI = GameObject::Create(AreaManager::Name(flag) + "_UI");
      areas_->m_Area[static_cast<size_t>(bit)] = area;
    }
    areas_->Change_Area(Flag::Hall_First);
    areas_->m_isMoveable = moveable;
    // The cast is unchecked. It holds because the loop above gave this one slot an Area_Hall.
    hall_ = static_cast<game::Area_Hall*>(areas_->Get_Area(Flag::Hall_First));
    InputManager* input = InputManager::instance();
    Step();
    return input;
  }
  void Step(int frames = 1) {
    // Sixty steps make one second of game time, which is how the idle tests count their minutes.
    for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 60.0f);
  }
  void Press(Vector2 at) {
    // The move is queued ahead of the press, so the pointer is already in place when the press is
    // handled in the same frame.
    Input::Enqueue({InputEvent::Kind::PointerMove, at});
    Input::Enqueue({InputEvent::Kind::PointerDown, at});
    Step();
  }
  void MoveTo(Vector2 at) {
    Input::Enqueue({InputEvent::Kind::PointerMove, at});
    Step();
  }
  void Release(Vector2 at) {
    Input::Enqueue({InputEvent::Kind::PointerUp, at});
    Step();
  }
  // Down at the centre, through the way point, up at the end, as the script runner drags.
  void Drag(Vector2 delta, int frames = 4) {
    const Vector2 end{kCentre.x + delta.x, kCentre.y + delta.y};
    Press(kCentre);
    // Counting from 1 makes the last move land on the end point. For 300 points left in 4 frames
    // the offsets are 75, 150, 225 and 300, and the release adds no further motion.
    for (int i = 1; i <= frames; ++i) MoveTo(Vector2::Lerp(kCentre, end, static_cast<float>(i) / frames));
    Release(end);
  }
  std::string Current() { return AreaManager::Name(areas_->CurrentArea()); }
  float StripX() { return areas_->transform()->position().x; }
  size_t OpenPopups() { return game::PopupManager::instance()->m_simplePopupController->m_openPopups.size(); }

  AreaManager* areas_ = nullptr;
  game::Area_Hall* hall_ = nullptr;
  game::Tutorial* tutorial_ = nullptr;
};

TEST(InputThresholds, AreSinglePrecisionProducts) {
  // Compared exactly, since a drag of 54 points sits right on this limit and one float step either
  // way could decide whether it swipes.
  EXPECT_EQ(InputManager::SideSwipeDistance(), 0.54f);
  // One step above the float nearest 0.96.
  EXPECT_EQ(InputManager::UpSwipeDistance(), std::nextafter(0.96f, 1.0f));
}

TEST_F(InputManagerTest, SwipesMoveAlongTheStripOnlyStrictlyPastTheThreshold) {
  struct Case {
    const char* name;
    Vector2 delta;  // screen points
    Flag from;
    const char* expected;
  };
  // A drag of 55 points is 0.55 units, just past 0.54. The upward case also drifts 30 points
  // sideways; that is 0.3 units, too little for a side swipe, so the upward one counts.
  const Case cases[] = {
      {"0.54 left stays", {-54.0f, 0.0f}, Flag::Hall_First, "Hall_First"},
      {"0.55 left goes to the next", {-55.0f, 0.0f}, Flag::Hall_First, "Kitchen"},
      {"0.54 right stays", {54.0f, 0.0f}, Flag::Hall_First, "Hall_First"},
      {"0.55 right goes to the previous", {55.0f, 0.0f}, Flag::Hall_First, "Title"},
      {"next wraps from the last", {-300.0f, 0.0f}, Flag::Kitchen, "Title"},
      {"previous wraps from the first", {300.0f, 0.0f}, Flag::Title, "Kitchen"},
      {"up 1.0 goes to the first hall", {30.0f, 100.0f}, Flag::Kitchen, "Hall_First"},
      {"up 0.9 stays", {0.0f, 90.0f}, Flag::Kitchen, "Kitchen"},
      {"down 1.0 stays", {0.0f, -100.0f}, Flag::Kitchen, "Kitchen"},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    areas_->Change_Area(c.from);
    // Read after Change_Area, because each starting area puts the strip at a different place.
    const float home = StripX();
    Drag(c.delta);
    EXPECT_EQ(Current(), c.expected);
    if (AreaManager::Name(c.from) == c.expected) {
      EXPECT_EQ(StripX(), home);  // snapped back
    }
    // The area in view is under the camera, its screen shown again.
    EXPECT_FLOAT_EQ(StripX(), -areas_->Get_Area(areas_->CurrentArea())->transform()->localPosition().x);
    EXPECT_TRUE(areas_->Get_Area(areas_->CurrentArea())->m_area_UI->activeSelf());
  }
}

TEST_F(InputManagerTest, UpwardSwipeReportsItsQuest) {
  Start();
  auto* quests = game::QuestManager::instance();
  quests->m_currentQuestCodes = {"MQuest_0002"};
  areas_->Change_Area(Flag::Kitchen);
  Drag({0.0f, 96.0f});
  EXPECT_FALSE(quests->IsQuestClear("MQuest_0002"));  // 0.96 is not past the threshold
  // The refused swipe left the kitchen in view, so this one starts there too. Its sideways 0.2
  // stays under the side limit while 1.0 upward passes.
  Drag({-20.0f, 100.0f});
  EXPECT_TRUE(quests->IsQuestClear("MQuest_0002"));
  EXPECT_EQ(Current(), "Hall_First");
}

TEST_F(InputManagerTest, StripFollowsTheFingerAndCancelsTapsOnceItMovedFarEnough) {
  InputManager* input = Start();
  GameObject* hallUI = hall_->m_area_UI;
  const float home = StripX();

  // A small wiggle keeps the screen and lets the tap count.
  Press(kCentre);
  MoveTo({kCentre.x - 5.0f, kCentre.y});
  // Five points move the strip by 0.05 units: it follows at once, even while the touch still
  // counts as a tap.
  EXPECT_NEAR(StripX(), home - 0.05f, 1e-5f);
  MoveTo(kCentre);
  Release(kCentre);
  EXPECT_TRUE(hallUI->activeSelf());
  EXPECT_FALSE(input->ACTING_CANCLE());
  EXPECT_FALSE(input->m_bMouseMoving);

  Press(kCentre);
  // 0.3 units is short of the 0.54 a swipe needs, yet enough to hide the area's screen and cancel
  // the tap. The limit for that lies somewhere between 0.05 and 0.3.
  MoveTo({kCentre.x - 30.0f, kCentre.y});
  EXPECT_NEAR(StripX(), home - 0.3f, 1e-5f);
  EXPECT_FALSE(hallUI->activeSelf());
  EXPECT_TRUE(input->ACTING_CANCLE());
  Release({kCentre.x - 30.0f, kCentre.y});
  EXPECT_EQ(StripX(), home);
  EXPECT_TRUE(hallUI->activeSelf());
  // Still set after the release, so the tap that ends the swipe is ignored.
  EXPECT_TRUE(input->ACTING_CANCLE());
}

TEST_F(InputManagerTest, PressOnAWidgetOrAFixedStripMovesNothing) {
  InputManager* input = Start();
  GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
  engine::UiBuilder::CreateImage(canvas, "Button", engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, {200.0f, 200.0f});
  Step();
  // Set by hand so that a press on the widget would show itself if it cleared the mark.
  input->m_isActingCancle = true;
  const float home = StripX();
  Drag({-300.0f, 0.0f});
  EXPECT_EQ(Current(), "Hall_First");
  EXPECT_EQ(StripX(), home);
  EXPECT_TRUE(input->ACTING_CANCLE());

  // With the widget gone, the fixed strip alone can stop the second drag.
  GameObject::DestroyImmediate(canvas);
  areas_->m_isMoveable = false;
  Drag({-300.0f, 0.0f});
  EXPECT_EQ(Current(), "Hall_First");
  EXPECT_FALSE(input->m_bMouseMoving);
}

TEST_F(InputManagerTest, IdleHallClosesAfterFiveMinutesOnceAndItsPopupReopensIt) {
  InputManager* input = Start();
  game::PopupManager* popups = game::PopupManager::instance();
  // 299 seconds of frames, then two more: the checks stand a second on either side of the 300
  // second limit, so rounding in the summed frame times can't tip them.
  Step(299 * 60);
  EXPECT_TRUE(hall_->m_isHallOpen);
  EXPECT_EQ(OpenPopups(), 0u);
  Step(2 * 60);
  EXPECT_FALSE(hall_->m_isHallOpen);
  ASSERT_EQ(OpenPopups(), 1u);
  // A reference into the controller's list, so it is not used again once Close_Top has been
  // called.
  const auto& popup = popups->m_simplePopupController->m_openPopups[0];
  EXPECT_EQ(popup.code, "simplepopup21");
  EXPECT_FALSE(popup.left);
  EXPECT_FALSE(popups->m_isRightBoxButtonOn);
  Step(60 * 60);
  EXPECT_EQ(OpenPopups(), 1u);

  ASSERT_TRUE(popup.right);
  popup.right();
  EXPECT_TRUE(hall_->m_isHallOpen);
  EXPECT_TRUE(popups->m_isRightBoxButtonOn);
  // Closed, the count waits for the next touch before it runs again.
  EXPECT_LT(input->m_fPauseDeltaTime, 0.0f);
  // Calling the stored callback is not the same as tapping the button, so the popup is closed
  // explicitly before the strip is touched.
  popups->m_simplePopupController->Close_Top();
  Press(kCentre);
  EXPECT_EQ(input->m_fPauseDeltaTime, input->m_fPauseDeltaTimeMax);
  Release(kCentre);
}

TEST_F(InputManagerTest, AFingerHeldStillKeepsTheHallOpenAndHidesTheSwipeGuide) {
  Start();
  // Start leaves the tutorial switched off; it has to be active for the press to have a visible
  // guide to hide.
  tutorial_->gameObject()->SetActive(true);
  Press(kCentre);
  EXPECT_FALSE(tutorial_->m_guide_Slide->activeSelf());
  // Six minutes, one more than closes an idle hall, with no event queued: the held finger itself
  // must keep the count from running out.
  Step(6 * 60 * 60);
  EXPECT_TRUE(hall_->m_isHallOpen);
  EXPECT_EQ(OpenPopups(), 0u);
  Release(kCentre);
}

TEST_F(InputManagerTest, DraggedItemCopyFollowsTheFingerInsteadOfTheStrip) {
  InputManager* input = Start();
  GameObject* view = GameObject::Create("Cup");
  view->transform()->setPosition({0.0f, 0.0f, 5.0f});
  auto* item = view->AddComponent<game::Item>();
  const float home = StripX();

  Press(kCentre);
  input->DragItemStart(item);
  ASSERT_TRUE(input->m_iCloneItem);
  GameObject* copy = input->m_iCloneItem->gameObject();
  MoveTo({kCentre.x - 150.0f, kCentre.y + 50.0f});
  // 150 points left and 50 up become -1.5 and 0.5 units. Depth is not taken from the pointer, so
  // the copy keeps the item's z of 5.
  EXPECT_NEAR(copy->transform()->position().x, -1.5f, 1e-5f);
  EXPECT_NEAR(copy->transform()->position().y, 0.5f, 1e-5f);
  EXPECT_EQ(copy->transform()->position().z, 5.0f);
  EXPECT_EQ(StripX(), home);
  // The reference turns empty once the object is destroyed, which the plain pointer could not
  // tell.
  engine::Ref<GameObject> watched(copy);
  Release({kCentre.x - 150.0f, kCentre.y + 50.0f});
  Step();
  EXPECT_FALSE(watched);
  // The same 1.5 units would have been a swipe to the kitchen had the strip been dragged instead
  // of the copy.
  EXPECT_EQ(Current(), "Hall_First");

  // A copy destroyed elsewhere counts as none: the strip moves again, although the press that
  // picked the item up had begun a strip drag.
  Press(kCentre);
  input->DragItemStart(item);
  GameObject::DestroyImmediate(input->m_iCloneItem->gameObject());
  Release(kCentre);
  Drag({-100.0f, 0.0f});
  EXPECT_EQ(Current(), "Kitchen");
}

TEST_F(InputManagerTest, RayCastReachesElevenUnitsFromTheCamera) {
  InputManager* input = Start();
  GameObject* near = GameObject::Create("Near");
  near->transform()->setPosition({0.0f, 0.0f, 0.0f});
  near->AddComponent<engine::BoxCollider>();
  // RayCast goes through the current pointer position, so the pointer is put on the box first.
  MoveTo(kCentre);
  EXPECT_EQ(input->RayCast(), near);
  // The ray starts on the near plane, 0.3 in front of the camera at z -10: a box face at z 1.5
  // lies 11.2 along it.
  near->transform()->setPosition({0.0f, 0.0f, 2.0f});
  EXPECT_EQ(input->RayCast(), nullptr);
  // The near face is now at z 0.5, 10.2 from the ray's start at -9.7 and so within the reach of
  // 11.
  near->transform()->setPosition({0.0f, 0.0f, 1.0f});
  EXPECT_EQ(input->RayCast(), near);
  // Two units to the side, well clear of a box that reaches half a unit from its middle.
  MoveTo({kCentre.x + 2.0f * kPx, kCentre.y});
  EXPECT_EQ(input->RayCast(), nullptr);
}

}  // namespace
