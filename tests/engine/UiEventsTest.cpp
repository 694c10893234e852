/*
 * Feeds pointer events into a running engine and checks which widget hears them, in what order,
 * and what that does to clicks, selection, tints and toggle groups. Send passes one event and runs
 * a frame, Tap does a press and a release, and Step just runs frames, so results can be read right
 * after the call. Recorder components list the events they get, and MakeButton counts clicks.
 * Positions are screen points, because the canvas maps one to one onto the 1080 by 1920 screen.
 * The toggle tests extend the same fixture with a group of three toggles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/UiTestFixture.h"

using namespace engine;

namespace {

// Records every pointer event it gets, by name.
class PointerRecorder : public Component,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
 public:
  std::vector<std::string> events;
  void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(PointerEventData&) override { events.push_back("drag"); }
  void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

// A drag area only (as a scrolling list is): no press or click handling of its own.
class DragArea : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  std::vector<std::string> events;
  // Sum of the deltas seen in OnDrag, which shows whether any motion was lost before the drag
  // began.
  Vector2 totalDelta{};
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(PointerEventData& e) override {
    events.push_back("drag");
    totalDelta += e.delta;
  }
  void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

class UiEventsTest : public UiTestFixture {
 protected:
  // A button at a screen point, counting its clicks.
  Button* MakeButton(GameObject* parent, const std::string& name, Vector2 screen, int* clicks,
                     Vector2 size = {200, 100}) {
    Button* b = UiBuilder::CreateButton(parent, name, name, size);
    // World position equals screen point on this canvas, so the button's centre can be set
    // straight from the point a test will tap.
    UiBuilder::RectOf(b)->setPosition({screen.x, screen.y, 0});
    // The listener keeps the pointer, so the counter has to stay alive for as long as the button
    // can be clicked.
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
};

TEST_F(UiEventsTest, CanvasCoversTheScreenSoWorldPositionIsScreenPoint) {
  auto* rt = UiBuilder::RectOf(canvas);
  EXPECT_EQ(rt->worldRect(), (Rect{0, 0, 1080, 1920}));
  RectTransform* child = UiBuilder::CreateRect(canvas, "W", {100, 50});
  UiBuilder::Place(child, {0, 0}, {10, 20});
  EXPECT_EQ(child->worldRect(), (Rect{10, 20, 100, 50}));
}

TEST_F(UiEventsTest, LaterSiblingOnTopTakesTheClick) {
  int lower = 0, upper = 0;
  MakeButton(canvas, "Lower", {500, 500}, &lower);
  MakeButton(canvas, "Upper", {520, 510}, &upper);
  // Lower spans 400 to 600 across and 450 to 550 up, Upper 420 to 620 and 460 to 560. (510, 505)
  // is in both, while (405, 455) below is in Lower alone.
  Tap({510, 505});
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 1);
  Tap({405, 455});  // only the lower one is here
  EXPECT_EQ(lower, 1);
  EXPECT_EQ(upper, 1);
}

TEST_F(UiEventsTest, HigherSortingCanvasIsOnTopWhateverTheSceneOrder) {
  GameObject* popup = Canvas::CreateRoot("Popup", 10);
  GameObject* hud = Canvas::CreateRoot("Hud", 0);  // later in the scene, lower in sorting
  int onPopup = 0, onHud = 0;
  MakeButton(popup, "P", {500, 500}, &onPopup);
  MakeButton(hud, "H", {500, 500}, &onHud);
  Tap({500, 500});
  EXPECT_EQ(onPopup, 1);
  EXPECT_EQ(onHud, 0);
  EXPECT_EQ(EventSystem::RaycastAll({500, 500}).front()->name(), "P");
}

TEST_F(UiEventsTest, IsPointerOverGameObjectSeesRaycastTargetsOnly) {
  int clicks = 0;
  Button* b = MakeButton(canvas, "B", {300, 300}, &clicks);
  Image* decor = UiBuilder::CreateImage(canvas, "Decor", Color::white(), {100, 100});
  UiBuilder::RectOf(decor)->setPosition({800, 800, 0});
  decor->raycastTarget = false;

  Send(InputEvent::Kind::PointerMove, {300, 300});
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
  Send(InputEvent::Kind::PointerMove, {800, 800});
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
  Send(InputEvent::Kind::PointerMove, {300, 300});
  b->gameObject()->SetActive(false);
  // Read with no frame in between: hiding the button is enough to change the answer, though the
  // pointer has not moved.
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

// What the world hears after the widgets in a frame (its mouse events) must not take a tap that
// closed a popup for a tap on what lay under the popup.
TEST_F(UiEventsTest, APressThatBeganOnAWidgetIsTheWidgetsUntilTheFrameOfItsRelease) {
  int clicks = 0;
  Button* popup = MakeButton(canvas, "Popup", {300, 300}, &clicks);
  // Added after the counting listener, so the click is counted before the popup hides itself.
  popup->onClick.AddListener([popup] { popup->gameObject()->SetActive(false); });
  std::vector<bool> seen;
  const int hook = engine.AddHook(FramePhase::Input, [&seen] { seen.push_back(EventSystem::IsPointerOverGameObject()); }, 20);
  Send(InputEvent::Kind::PointerDown, {300, 300});
  Send(InputEvent::Kind::PointerUp, {300, 300});
  Step();
  EXPECT_EQ(clicks, 1);
  // One entry per frame. In the second the click has already hidden the popup, yet the press that
  // began on it still counts; by the third the press is over and nothing lies under the pointer.
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));

  seen.clear();
  Tap({900, 900});
  Step();
  EXPECT_EQ(seen, (std::vector<bool>{false, false, false}));
  // The hook writes to the local seen, so it has to go before seen leaves scope.
  engine.RemoveHook(hook);
}

TEST_F(UiEventsTest, ClickNeedsReleaseOverTheSameTarget) {
  int a = 0, b = 0;
  MakeButton(canvas, "A", {200, 200}, &a);
  MakeButton(canvas, "B", {800, 200}, &b);
  Send(InputEvent::Kind::PointerDown, {200, 200});
  // The move and the release are queued together before the next frame runs, unlike with Send,
  // which runs a frame for each event.
  Input::Enqueue({InputEvent::Kind::PointerMove, {800, 200}});
  Input::Enqueue({InputEvent::Kind::PointerUp, {800, 200}});
  Step(2);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
}

TEST_F(UiEventsTest, DragBeginsPastTheThresholdAndSuppressesTheClick) {
  RectTransform* rt = UiBuilder::CreateRect(canvas, "Handle", {400, 400});
  rt->gameObject()->AddComponent<Image>();
  auto* rec = rt->gameObject()->AddComponent<PointerRecorder>();
  Vector2 c = rt->worldRect().center();

  Send(InputEvent::Kind::PointerDown, c);
  Send(InputEvent::Kind::PointerMove, c + Vector2{5, 0});  // under the threshold
  EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down"}));
  // 40 units is past the threshold, and this one move gives both begin and the first drag. The
  // release then gives up and end but no click, although the pointer is still over the 400 wide
  // handle.
  Send(InputEvent::Kind::PointerMove, c + Vector2{40, 0});
  Send(InputEvent::Kind::PointerMove, c + Vector2{60, 0});
  Send(InputEvent::Kind::PointerUp, c + Vector2{60, 0});
  EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "up", "end"}));
}

TEST_F(UiEventsTest, SmallWobbleStillClicks) {
  RectTransform* rt = UiBuilder::CreateRect(canvas, "Handle", {400, 400});
  rt->gameObject()->AddComponent<Image>();
  auto* rec = rt->gameObject()->AddComponent<PointerRecorder>();
  Vector2 c = rt->worldRect().center();
  Send(InputEvent::Kind::PointerDown, c);
  // (6, 3) is about 6.7 units from the press, still under the threshold, so no drag starts and the
  // click survives.
  Send(InputEvent::Kind::PointerMove, c + Vector2{6, 3});
  Send(InputEvent::Kind::PointerUp, c + Vector2{6, 3});
  EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "up", "click"}));
}

TEST_F(UiEventsTest, DragOverButtonGoesToTheDragAreaAndReleasesTheButton) {
  RectTransform* area = UiBuilder::CreateRect(canvas, "List", {800, 800});
  // No Image is added to the area, so the press lands on the button and the drag has to find its
  // way up to the parent that handles dragging.
  auto* drag = area->gameObject()->AddComponent<DragArea>();
  int clicks = 0;
  Button* item = MakeButton(area->gameObject(), "Item", {540, 960}, &clicks);

  Send(InputEvent::Kind::PointerDown, {540, 960});
  EXPECT_TRUE(item->isPointerDown());
  Send(InputEvent::Kind::PointerMove, {540, 900});
  EXPECT_FALSE(item->isPointerDown());  // the drag took the press away
  Send(InputEvent::Kind::PointerMove, {540, 850});
  Send(InputEvent::Kind::PointerUp, {540, 850});

  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(drag->events, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
  // Going from 960 to 900 and on to 850 gives -60 and -50. The sum of -110 shows that the first
  // drag carries the whole way from the press, the part under the threshold included.
  EXPECT_FLOAT_EQ(drag->totalDelta.y, -110.0f);
}

TEST_F(UiEventsTest, CanvasGroupThatBlocksNoRaycastsLetsTheTapThrough) {
  int below = 0, above = 0;
  MakeButton(canvas, "Below", {540, 960}, &below);
  RectTransform* overlay = UiBuilder::CreateRect(canvas, "Overlay", {1080, 1920});
  auto* group = overlay->gameObject()->AddComponent<CanvasGroup>();
  MakeButton(overlay->gameObject(), "Above", {540, 960}, &above);

  Tap({540, 960});
  EXPECT_EQ(above, 1);
  // The overlay is the later sibling, so its button took the first tap. With this off, the raycast
  // passes over the group's children too, and the same point reaches Below.
  group->blocksRaycasts = false;
  Tap({540, 960});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 1);
}

TEST_F(UiEventsTest, NonInteractableButtonSwallowsTheTapWithoutClicking) {
  struct Case {
    const char* name;
    bool buttonInteractable;
    bool groupInteractable;
    bool groupIgnoresParents;
    int clicks;
  };
  const Case cases[] = {
      {"both on", true, true, false, 1},
      {"button off", false, true, false, 0},
      {"group above off", true, false, false, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    RectTransform* holder = UiBuilder::CreateRect(canvas, "Holder", {1080, 1920});
    auto* group = holder->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = k.groupInteractable;
    int below = 0, clicks = 0;
    MakeButton(canvas, "Below", {540, 960}, &below);
    // Below was made after the holder and would sit on top of it; this puts the holder's button
    // back above.
    holder->SetAsLastSibling();
    Button* b = MakeButton(holder->gameObject(), "B", {540, 960}, &clicks);
    b->interactable = k.buttonInteractable;
    Tap({540, 960});
    EXPECT_EQ(clicks, k.clicks);
    EXPECT_EQ(below, 0);  // the disabled button still sits on top
    // The cases share one canvas, and the listeners point at counters that end with this round, so
    // both buttons are destroyed here. Below is found by its path because its pointer was not
    // kept.
    GameObject::DestroyImmediate(holder->gameObject());
    GameObject::DestroyImmediate(GameObject::Find("Canvas/Below"));
  }
}

TEST_F(UiEventsTest, EnterAndExitFollowThePointerAcrossParents) {
  RectTransform* outer = UiBuilder::CreateRect(canvas, "Outer", {600, 600});
  outer->gameObject()->AddComponent<Image>();
  auto* outerRec = outer->gameObject()->AddComponent<PointerRecorder>();
  RectTransform* inner = UiBuilder::CreateRect(outer->gameObject(), "Inner", {100, 100});
  inner->gameObject()->AddComponent<Image>();
  auto* innerRec = inner->gameObject()->AddComponent<PointerRecorder>();

  // Outer spans x 240 to 840 and Inner 490 to 590, so 740 hits only Outer. Moving on to Inner does
  // not end Outer's hover, because a parent stays entered while the pointer is on its child; hence
  // one enter and one exit.
  Send(InputEvent::Kind::PointerMove, {540 + 200, 960});  // outer only
  Send(InputEvent::Kind::PointerMove, {540, 960});        // inner, still within outer
  Send(InputEvent::Kind::PointerMove, {50, 50});          // nothing
  EXPECT_EQ(outerRec->events, (std::vector<std::string>{"enter", "exit"}));
  EXPECT_EQ(innerRec->events, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(UiEventsTest, MaskRefusesTapsOutsideItsRectangle) {
  Image* viewport = UiBuilder::CreatePanel(canvas, "Viewport", {200, 200}, Color::white());
  viewport->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  int clicks = 0;
  MakeButton(viewport->gameObject(), "Wide", {540, 960}, &clicks, {800, 100});
  // The viewport spans x 440 to 640 and the button 140 to 940, so 840 is on the button but cut off
  // by the mask.
  Tap({540 + 300, 960});  // on the button, outside the mask
  EXPECT_EQ(clicks, 0);
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, PressSelectsTheSelectableAndPressingElsewhereDropsIt) {
  int clicks = 0;
  Button* b = MakeButton(canvas, "B", {540, 960}, &clicks);
  EventSystem* es = EventSystem::current();
  ASSERT_NE(es, nullptr);
  Tap({540, 960});
  EXPECT_EQ(es->currentSelectedGameObject(), b->gameObject());
  // The button spans 440 to 640 across and 910 to 1010 up, so this press meets nothing. It still
  // changes the selection, to null.
  Tap({50, 50});
  EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
}

TEST_F(UiEventsTest, ButtonTintFollowsItsState) {
  int clicks = 0;
  Button* b = MakeButton(canvas, "B", {540, 960}, &clicks);
  Graphic* g = b->targetGraphic.get();
  Send(InputEvent::Kind::PointerDown, {540, 960});
  EXPECT_EQ(g->rendererColor(), b->colors.pressedColor);
  // A plain field write, so a frame has to run before the tint is checked. The pointer is still
  // down here, and the disabled colour wins over the pressed one.
  b->interactable = false;
  Step();
  EXPECT_EQ(g->rendererColor(), b->colors.disabledColor);
}

class UiToggleTest : public UiEventsTest {
 protected:
  // The base goes first, since the lines after it need the canvas. The toggles land at y 400, 700
  // and 1000, apart enough for a tap to meet just one.
  void SetUp() override {
    UiEventsTest::SetUp();
    group_ = canvas->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      Toggle* t = UiBuilder::CreateToggle(canvas, "T" + std::to_string(i), "Option");
      UiBuilder::RectOf(t)->setPosition({540, 400.0f + 300.0f * i, 0});
      t->setGroup(group_);
      toggles_.push_back(t);
    }
    Step();  // the group's Start turns the first on
  }
  // Aims at the box graphic rather than the middle of the whole toggle, because taps are matched
  // against graphics.
  void TapToggle(int i) { Tap(UiBuilder::RectOf(toggles_[i]->targetGraphic.get())->worldRect().center()); }
  std::vector<bool> States() const {
    std::vector<bool> s;
    for (Toggle* t : toggles_) s.push_back(t->isOn());
    return s;
  }
  ToggleGroup* group_ = nullptr;
  std::vector<Toggle*> toggles_;
};

TEST_F(UiToggleTest, GroupKeepsExactlyOneOn) {
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  std::vector<bool> reported;
  toggles_[0]->onValueChanged.AddListener([&](bool on) { reported.push_back(on); });
  TapToggle(1);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(reported, (std::vector<bool>{false}));
  TapToggle(1);  // the last one on cannot be switched off
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  // The mark of a toggle that is off is hidden by a renderer alpha of 0, so its own color field is
  // not what tells the state.
  EXPECT_EQ(toggles_[1]->graphic->rendererColor().a, 1.0f);
  EXPECT_EQ(toggles_[0]->graphic->rendererColor().a, 0.0f);
}

TEST_F(UiToggleTest, SwitchOffAllowedAndWithoutNotify) {
  group_->allowSwitchOff = true;
  TapToggle(0);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  int calls = 0;
  toggles_[2]->onValueChanged.AddListener([&](bool) { ++calls; });
  // Silent only for this one change. Turning on toggle 1 below makes the group switch this one
  // off, and that change does notify, which gives the single call.
  toggles_[2]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggles_[2]->isOn());
  EXPECT_EQ(calls, 0);
  toggles_[1]->setIsOn(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(calls, 1);
}

TEST_F(UiEventsTest, InstantiatedButtonPointsAtItsOwnGraphic) {
  int clicks = 0;
  Button* original = MakeButton(canvas, "B", {300, 300}, &clicks);
  original->colors.pressedColor = Color{1, 0, 0, 1};
  GameObject* copy = GameObject::Instantiate(original->gameObject(), canvas->transform());
  auto* cloned = copy->GetComponent<Button>();
  ASSERT_NE(cloned, nullptr);
  // References inside the copied object are redirected to the copy; left on the original, they
  // would make a press on the copy tint the wrong button. Colours are carried over, listeners are
  // not.
  EXPECT_EQ(cloned->targetGraphic.get(), copy->GetComponent<Graphic>());
  EXPECT_EQ(cloned->colors.pressedColor, (Color{1, 0, 0, 1}));
  EXPECT_EQ(cloned->onClick.listenerCount(), 0u);
  ASSERT_NE(copy->transform()->Find("Text"), nullptr);

  int copyClicks = 0;
  cloned->onClick.AddListener([&] { ++copyClicks; });
  // Moved clear of the original at (300, 300), as both are 200 wide, so the press at (800, 300)
  // meets the copy alone.
  UiBuilder::RectOf(copy)->setPosition({800, 300, 0});
  Send(InputEvent::Kind::PointerDown, {800, 300});
  EXPECT_EQ(cloned->targetGraphic->rendererColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(original->targetGraphic->rendererColor(), original->colors.normalColor);
  Send(InputEvent::Kind::PointerUp, {800, 300});
  EXPECT_EQ(copyClicks, 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiEventsTest, InstantiatedToggleJoinsTheOriginalsGroup) {
  auto* group = canvas->AddComponent<ToggleGroup>();
  Toggle* t = UiBuilder::CreateToggle(canvas, "T", "Option");
  t->setGroup(group);
  GameObject* copy = GameObject::Instantiate(t->gameObject(), canvas->transform());
  auto* ct = copy->GetComponent<Toggle>();
  // The group sits outside the copied object, so this reference stays on the original's group,
  // while graphic is redirected to the copy's own Checkmark. The copy also enters the group's list
  // without a frame being run, which makes two.
  EXPECT_EQ(ct->group(), group);
  EXPECT_EQ(ct->graphic.get(), copy->transform()->Find("Background/Checkmark")->gameObject()->GetComponent<Graphic>());
  EXPECT_EQ(group->toggles().size(), 2u);
}

}  // namespace
