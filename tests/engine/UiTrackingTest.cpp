// Canvases joining and leaving the raycast mid-frame, and what the pointer is over once it stops.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/UiTestFixture.h"

using namespace engine;

namespace {

// Widgets are placed at this point and pointer events are sent to it, so one constant keeps the
// two together.
constexpr Vector2 kPoint{540, 960};

// Runs one action in its next Update, then sits still.
class OneShot : public Component {
 public:
  std::function<void()> action;
  void Update() override {
    if (!action) return;
    // The callable is taken out before it runs, so it runs once and may set a new action for the
    // next Update without having it wiped afterwards. A moved-from std::function is left in an
    // unspecified state, so the explicit null is what the check above relies on.
    auto run = std::move(action);
    action = nullptr;
    run();
  }
};

class HoverRecorder : public Component, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  std::vector<std::string> events;
  void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
};

class UiTrackingTest : public UiTestFixture {
 protected:
  // The listener keeps the raw counter pointer, so the int must live for as long as the button can
  // be clicked.
  Button* MakeButton(GameObject* parent, const std::string& name, int* clicks) {
    Button* b = UiBuilder::CreateButton(parent, name, name, {200, 100});
    UiBuilder::RectOf(b)->setPosition({kPoint.x, kPoint.y, 0});
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  // The first hit is taken as the topmost one; null means that nothing was hit.
  GameObject* TopAt(Vector2 p) {
    std::vector<GameObject*> hits = EventSystem::RaycastAll(p);
    return hits.empty() ? nullptr : hits.front();
  }
};

// An overlay canvas sorted above the fixture's, each with a button on the same point; something
// changes the overlay in the middle of a frame, and both the same frame's raycast and the next tap
// must see the change.
TEST_F(UiTrackingTest, ACanvasChangedMidFrameTakesOrLeavesTheRaycastAtOnce) {
  struct Case {
    const char* name;
    bool overlayStartsOn;
    // Called from inside an Update, while the frame is under way.
    std::function<void(GameObject* overlay)> change;
    bool overlayOnTop;
  };
  // In the "sorted below" case the overlay can still be hit. Going from order 5 to -1 just puts it
  // under the fixture's canvas, so the lower button is expected, as it is where the overlay has
  // gone.
  const Case cases[] = {
      {"canvas disabled", true, [](GameObject* o) { o->GetComponent<Canvas>()->setEnabled(false); }, false},
      {"canvas enabled", false, [](GameObject* o) { o->GetComponent<Canvas>()->setEnabled(true); }, true},
      {"object turned off", true, [](GameObject* o) { o->SetActive(false); }, false},
      {"object destroyed", true, [](GameObject* o) { GameObject::Destroy(o); }, false},
      {"canvas destroyed", true, [](GameObject* o) { GameObject::Destroy(o->GetComponent<Canvas>()); }, false},
      {"sorted below", true, [](GameObject* o) { o->GetComponent<Canvas>()->sortingOrder = -1; }, false},
  };
  int below = 0;
  Button* belowButton = MakeButton(canvas, "Below", &below);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The lower button serves every case with this one counter, so it is cleared here, while the
    // overlay's counter is new each time round.
    below = 0;
    int top = 0;
    GameObject* overlay = Canvas::CreateRoot("Overlay", 5);
    Button* topButton = MakeButton(overlay, "Top", &top);
    overlay->GetComponent<Canvas>()->setEnabled(k.overlayStartsOn);
    // One frame in the starting state, so that the change below is a real change and not part of
    // the overlay's set-up.
    Step();
    GameObject* sameFrame = nullptr;
    auto* shot = GameObject::Create("Shot")->AddComponent<OneShot>();
    shot->action = [&] {
      // Destroy takes effect at the end of the frame, so in the two destroyed cases the raycast on
      // the next line must already pass over something that still exists.
      k.change(overlay);
      sameFrame = TopAt(kPoint);
    };
    Step();
    // topButton is followed only where the overlay should be on top; after the "object destroyed"
    // case it points at a button that is gone.
    GameObject* expected = k.overlayOnTop ? topButton->gameObject() : belowButton->gameObject();
    EXPECT_EQ(sameFrame, expected);
    Tap(kPoint);
    EXPECT_EQ(top, k.overlayOnTop ? 1 : 0);
    EXPECT_EQ(below, k.overlayOnTop ? 0 : 1);
    GameObject::DestroyImmediate(shot->gameObject());
    // Looked up by name because the overlay pointer is no longer valid once its object has been
    // destroyed.
    if (GameObject* left = GameObject::Find("Overlay")) GameObject::DestroyImmediate(left);
    Step();
  }
}

TEST_F(UiTrackingTest, ACanvasMadeMidFrameIsHitInThatFrame) {
  int below = 0, top = 0;
  MakeButton(canvas, "Below", &below);
  Button* topButton = nullptr;
  auto* shot = GameObject::Create("Shot")->AddComponent<OneShot>();
  GameObject* sameFrame = nullptr;
  shot->action = [&] {
    // topButton is set when this action runs inside the Step below, so it must not be read before
    // that.
    topButton = MakeButton(Canvas::CreateRoot("Overlay", 5), "Top", &top);
    sameFrame = TopAt(kPoint);
  };
  Step();
  EXPECT_EQ(sameFrame, topButton->gameObject());
  Tap(kPoint);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(below, 0);
}

// The pointer moves onto a widget and stops; then the widget or the screen changes under it.
TEST_F(UiTrackingTest, WhatThePointerIsOverStaysTrueAfterItStops) {
  struct Case {
    const char* name;
    // Called between two frames, unlike the canvas changes above.
    std::function<void(Image* widget)> change;
    bool overAfter;
    // The enters and exits the widget heard; none listed where it is gone, off or moved.
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"nothing changes", [](Image*) {}, true, {"enter"}},
      {"widget turned off", [](Image* w) { w->gameObject()->SetActive(false); }, false, {}},
      {"widget destroyed", [](Image* w) { GameObject::Destroy(w->gameObject()); }, false, {}},
      {"widget moved away", [](Image* w) { UiBuilder::RectOf(w)->setPosition({100, 100, 0}); }, false, {}},
      {"not a target any more", [](Image* w) { w->raycastTarget = false; }, false, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Image* widget = UiBuilder::CreatePanel(canvas, "Widget", {200, 200}, Color::white());
    UiBuilder::RectOf(widget)->setPosition({kPoint.x, kPoint.y, 0});
    // Held through Ref because the destroyed case frees the widget during the steps; object is
    // tested before the clean-up at the end of the loop.
    Ref<HoverRecorder> recorder = widget->gameObject()->AddComponent<HoverRecorder>();
    Ref<GameObject> object = widget->gameObject();
    Send(InputEvent::Kind::PointerMove, kPoint);
    // No pointer event arrives in these frames, so the one move before them must keep the pointer
    // over the widget without causing a second enter.
    Step(5);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    k.change(widget);
    Step(3);
    EXPECT_EQ(EventSystem::IsPointerOverGameObject(), k.overAfter);
    // An empty list skips the check, which also keeps recorder from being followed where the
    // widget is gone.
    if (!k.events.empty()) {
      EXPECT_EQ(recorder->events, k.events);
    }
    if (object) GameObject::DestroyImmediate(object.get());
    // The widget goes first and then the pointer leaves the spot, so the next case's widget gets
    // an enter of its own.
    Send(InputEvent::Kind::PointerMove, {10, 10});
  }
}

TEST_F(UiTrackingTest, AWidgetThatAppearsUnderAStillPointerIsOverIt) {
  Send(InputEvent::Kind::PointerMove, kPoint);
  Step(3);
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
  Image* widget = UiBuilder::CreatePanel(canvas, "Widget", {200, 200}, Color::white());
  UiBuilder::RectOf(widget)->setPosition({kPoint.x, kPoint.y, 0});
  // A single frame with no pointer event has to be enough to notice the widget.
  Step();
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

}  // namespace
