#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

using namespace engine;

namespace {

// A 400 x 400 vertical scroll view in the middle of the screen over a 1000 px tall content whose top
// starts at the view's top.
class ScrollRectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* canvas = Canvas::CreateRoot("Canvas");
    view = GameObject::Create("Scroll", canvas, true);
    auto* rt = static_cast<RectTransform*>(view->transform());
    rt->setSizeDelta({400, 400});
    view->AddComponent<Image>();
    GameObject* contentGo = GameObject::Create("Content", view, true);
    content = static_cast<RectTransform*>(contentGo->transform());
    content->setAnchors({0, 1}, {1, 1});
    content->setPivot({0.5f, 1});
    content->setSizeDelta({0, 1000});
    scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->setContent(content);
    Step();
  }

  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60.0f);
  }
  void Send(InputEvent::Kind kind, float y) {
    Input::Enqueue({kind, {540, y}});
    Step();
  }
  // Presses at y, drags by step per frame for frames, and leaves the pointer held.
  void DragFrom(float y, float step, int frames) {
    Send(InputEvent::Kind::PointerDown, y);
    for (int i = 1; i <= frames; ++i) Send(InputEvent::Kind::PointerMove, y + step * static_cast<float>(i));
  }
  float contentY() const { return content->anchoredPosition().y; }

  Engine engine;
  GameObject* view = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DragMovesContentByPointerDeltaSinceDragBegan) {
  Send(InputEvent::Kind::PointerDown, 900);
  Send(InputEvent::Kind::PointerMove, 912);  // past the drag threshold: the drag begins here
  EXPECT_TRUE(scroll->dragging());
  Send(InputEvent::Kind::PointerMove, 952);
  Send(InputEvent::Kind::PointerMove, 1012);
  EXPECT_FLOAT_EQ(contentY(), 100.0f);
  Send(InputEvent::Kind::PointerMove, 962);
  EXPECT_FLOAT_EQ(contentY(), 50.0f);
}

TEST_F(ScrollRectTest, ReleasedFlingCoastsWithDecayingVelocityAndStops) {
  content->setSizeDelta({0, 20000});
  DragFrom(800, 20, 12);
  Send(InputEvent::Kind::PointerUp, 800 + 20 * 12);
  float atRelease = contentY();
  float firstSpeed = scroll->velocity().y;
  ASSERT_GT(firstSpeed, 300.0f);
  Step(10);
  EXPECT_GT(contentY(), atRelease);
  EXPECT_LT(scroll->velocity().y, firstSpeed);
  EXPECT_GT(scroll->velocity().y, 0.0f);
  Step(600);
  EXPECT_EQ(scroll->velocity().y, 0.0f);
  float rest = contentY();
  Step(5);
  EXPECT_FLOAT_EQ(contentY(), rest);
}

TEST_F(ScrollRectTest, ElasticDragPastTheEdgeRubberBandsAndSpringsBack) {
  DragFrom(1000, -20, 11);  // the pointer goes down 220 px; the drag begins after 20
  float stretched = contentY();
  EXPECT_LT(stretched, -10.0f);
  EXPECT_GT(stretched, -200.0f);  // follows the pointer less than one to one past the edge
  Send(InputEvent::Kind::PointerUp, 1000 - 220);
  Step(60);
  EXPECT_NEAR(contentY(), 0.0f, 0.5f);
  EXPECT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, ClampedNeverPassesEitherEdge) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  DragFrom(1000, -20, 11);
  EXPECT_GE(contentY(), -0.001f);
  Send(InputEvent::Kind::PointerUp, 780);
  // A hard fling toward the bottom end stops at it.
  Send(InputEvent::Kind::PointerDown, 770);
  for (int i = 1; i <= 15; ++i) {
    Send(InputEvent::Kind::PointerMove, 770.0f + 25.0f * static_cast<float>(i));
    EXPECT_LE(contentY(), 600.001f);
  }
  Send(InputEvent::Kind::PointerUp, 1145);
  for (int i = 0; i < 120; ++i) {
    Step();
    ASSERT_LE(contentY(), 600.001f);
    ASSERT_GE(contentY(), -0.001f);
  }
  EXPECT_NEAR(contentY(), 600.0f, 0.01f);
}

TEST_F(ScrollRectTest, NormalizedPositionRoundTrips) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // the top shows first
  for (float v : {0.0f, 0.25f, 0.5f, 1.0f}) {
    scroll->setVerticalNormalizedPosition(v);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), v, 1e-4f) << v;
    // 0 shows the bottom: the content's 600 hidden pixels are all above the view.
    EXPECT_NEAR(contentY(), (1.0f - v) * 600.0f, 0.02f) << v;
  }
  // Content that fits in the view has nowhere to go.
  content->setSizeDelta({0, 300});
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, ValueEventAndLinkedScrollbarFollowTheContent) {
  GameObject* barGo = GameObject::Create("Bar", view, true);
  static_cast<RectTransform*>(barGo->transform())->setSizeDelta({20, 400});
  GameObject* area = GameObject::Create("Sliding Area", barGo, true);
  static_cast<RectTransform*>(area->transform())->Stretch();
  GameObject* handle = GameObject::Create("Handle", area, true);
  handle->AddComponent<Image>();
  auto* bar = barGo->AddComponent<Scrollbar>();
  bar->setDirection(Scrollbar::Direction::BottomToTop);
  bar->setHandleRect(static_cast<RectTransform*>(handle->transform()));
  scroll->setVerticalScrollbar(bar);

  std::vector<Vector2> seen;
  scroll->onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v); });
  scroll->setVerticalNormalizedPosition(0.25f);
  Step();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen[0].y, 0.25f, 1e-4f);
  EXPECT_NEAR(bar->value(), 0.25f, 1e-4f);
  EXPECT_NEAR(bar->size(), 0.4f, 1e-4f);
  Step();
  EXPECT_EQ(seen.size(), 1u);  // nothing moved, nothing raised

  bar->setValue(1.0f);  // the bar drives the view back to the top
  EXPECT_NEAR(contentY(), 0.0f, 0.02f);
}

TEST_F(ScrollRectTest, StopMovementHaltsACoast) {
  content->setSizeDelta({0, 20000});
  DragFrom(800, 20, 12);
  Send(InputEvent::Kind::PointerUp, 1040);
  scroll->StopMovement();
  float y = contentY();
  Step(5);
  EXPECT_FLOAT_EQ(contentY(), y);
}

TEST_F(ScrollRectTest, InstantiatedCopyScrollsItsOwnContent) {
  GameObject* copy = GameObject::Instantiate(view, view->transform()->parent());
  auto* copied = copy->GetComponent<ScrollRect>();
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copied->content(), nullptr);
  EXPECT_NE(copied->content(), content);
  EXPECT_EQ(copied->content()->gameObject()->transform()->parent(), copy->transform());
  copied->setVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(copied->content()->anchoredPosition().y, 600.0f, 0.02f);
  EXPECT_FLOAT_EQ(contentY(), 0.0f);
}

}  // namespace
