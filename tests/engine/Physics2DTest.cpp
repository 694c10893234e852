/*
 * Builds small scenes in a real engine and checks flat colliders, trigger contacts, falling bodies
 * and taps. The shape tests ask about single points and run no frames. The contact tests step the
 * engine in frames of 1/60 s and read one shared list of strings that recorder components append
 * to, so the order and number of callbacks can both be compared. That list outlives a test, so the
 * base SetUp empties it and a derived fixture has to call it before building its scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/CapsuleCollider2D.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/Physics2D.h"
#include "engine/world/PolygonCollider2D.h"
#include "engine/world/Rigidbody2D.h"

using namespace engine;

namespace {

std::vector<std::string> g_events;

// Sits on both objects of a pair and tells which side heard what: the gate noticing the mover logs
// "Gate.Enter:Mover".
class TriggerRecorder : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override { Log("Enter", other); }
  void OnTriggerStay2D(Collider2D* other) override { Log("Stay", other); }
  void OnTriggerExit2D(Collider2D* other) override { Log("Exit", other); }

 private:
  void Log(const char* what, Collider2D* other) { g_events.push_back(name() + "." + what + ":" + other->name()); }
};

class FixedCounter : public Component {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

class Physics2DTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events.clear(); }
  template <class C>
  C* Make(const char* name, Vector2 position) {
    GameObject* go = GameObject::Create(name);
    go->transform()->setPosition(position);
    return go->AddComponent<C>();
  }
  // Fixed steps last 0.02 s, so they do not match frames one to one: 60 frames make 1 s, about 50
  // fixed steps, and a single frame may pass without one. Three frames, 0.05 s, leave room for a
  // contact to be found.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.Frame(1.0f / 60.0f);
  }
  Engine engine_;
};

TEST_F(Physics2DTest, OverlapPointTestsEachShapeInTheWorld) {
  auto* box = Make<BoxCollider2D>("Box", {-3.0f, 0.0f});
  box->size = {2.0f, 1.0f};
  box->transform()->setLocalScale({1.0f, 2.0f, 1.0f});  // 2 x 2 in the world
  auto* turned = Make<BoxCollider2D>("Turned", {3.0f, 0.0f});
  turned->size = {4.0f, 0.5f};
  turned->transform()->setLocalRotationZ(90.0f);  // 0.5 wide, 4 tall
  auto* circle = Make<CircleCollider2D>("Circle", {0.0f, 3.0f});
  circle->offset = {1.0f, 0.0f};
  auto* ell = Make<PolygonCollider2D>("Ell", {0.0f, -3.0f});
  // The points are relative to the object at (0, -3), so the probe (1.5, -1.5) is (1.5, 1.5) here:
  // within the bounding box, but in the notch, which counts as outside.
  ell->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};  // concave

  struct Case {
    Vector2 point;
    Collider2D* expected;
  };
  const Case cases[] = {
      {{-3.9f, 0.9f}, box},      {{-3.0f, 1.1f}, nullptr},   {{3.0f, 1.9f}, turned},
      {{3.4f, 0.0f}, nullptr},   {{1.0f, 3.45f}, circle},    {{0.0f, 3.0f}, nullptr},
      {{0.5f, -1.5f}, ell},      {{1.5f, -1.5f}, nullptr},   {{1.5f, -2.5f}, ell},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.expected) << c.point.x << "," << c.point.y;
  }
}

TEST_F(Physics2DTest, CapsuleHasRoundEndsAlongItsDirection) {
  // 1 wide and 3 tall standing up: a straight part from y -1 to 1, half circles of radius 0.5 beyond.
  auto* standing = Make<CapsuleCollider2D>("Standing", {0.0f, 0.0f});
  standing->size = {1.0f, 3.0f};
  // The same capsule lying down: the caps left and right.
  auto* lying = Make<CapsuleCollider2D>("Lying", {10.0f, 0.0f});
  lying->size = {3.0f, 1.0f};
  lying->direction = CapsuleDirection2D::Horizontal;
  // Wider than tall while standing: no straight part, a circle as wide as the capsule.
  auto* squat = Make<CapsuleCollider2D>("Squat", {0.0f, 10.0f});
  // The radius comes from the width and is 1, so (0, 10.95) hits although half the given height is
  // 0.5. The probe (0.95, 10.45) is about 1.05 from the centre and misses.
  squat->size = {2.0f, 1.0f};
  auto* turned = Make<CapsuleCollider2D>("Turned", {-10.0f, 0.0f});
  turned->size = {1.0f, 3.0f};
  // The quarter turn carries the offset to (-1, 0), so the capsule spans x -12.5 to -9.5. Turned
  // the other way it would reach -7.5 and hold the probe at -7.6.
  turned->offset = {0.0f, 1.0f};
  turned->transform()->setLocalRotationZ(90.0f);  // lies along x, shifted to the left by its offset

  struct Case {
    Vector2 point;
    Collider2D* expected;
  };
  const Case cases[] = {
      {{0.45f, 0.95f}, standing},  {{0.0f, 1.45f}, standing},  {{0.4f, 1.4f}, nullptr},  // a box would hold it
      {{0.0f, -1.45f}, standing},  {{0.55f, 0.0f}, nullptr},
      {{11.45f, 0.0f}, lying},     {{11.4f, 0.4f}, nullptr},   {{9.05f, 0.45f}, lying},  {{10.0f, 0.55f}, nullptr},
      {{0.0f, 10.95f}, squat},     {{0.9f, 10.0f}, squat},     {{0.95f, 10.45f}, nullptr},
      {{-12.45f, 0.0f}, turned},   {{-10.0f, 0.0f}, turned},   {{-7.6f, 0.0f}, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.expected) << c.point.x << "," << c.point.y;
  }
}

TEST_F(Physics2DTest, OverlapPointAnswersInSceneOrderAndSkipsInactive) {
  GameObject* first = GameObject::Create("First");
  GameObject* second = GameObject::Create("Second");
  // Added in the other order, so only the scene order can put First ahead.
  auto* late = second->AddComponent<BoxCollider2D>();
  auto* early = first->AddComponent<CircleCollider2D>();
  // The probe lies in both shapes, so the order alone decides the answer.
  EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), early);
  EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0.1f}), (std::vector<Collider2D*>{early, late}));

  first->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), late);
  late->setEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), nullptr);
}

class TriggerTest : public Physics2DTest {
 protected:
  void SetUp() override {
    Physics2DTest::SetUp();
    gate_ = Make<BoxCollider2D>("Gate", {0.0f, 0.0f});
    gate_->isTrigger = true;
    gate_->gameObject()->AddComponent<TriggerRecorder>();
    mover_ = Make<BoxCollider2D>("Mover", {-2.0f, 0.0f});
    mover_->size = {0.5f, 0.5f};
    body_ = mover_->gameObject()->AddComponent<Rigidbody2D>();
    body_->bodyType = RigidbodyType2D::Kinematic;
    mover_->gameObject()->AddComponent<TriggerRecorder>();
  }
  BoxCollider2D* gate_ = nullptr;
  BoxCollider2D* mover_ = nullptr;
  Rigidbody2D* body_ = nullptr;
};

// In 1 s the mover goes from x -2 to about 3, so it enters and leaves completely. The overlap is
// 1.5 long, about 15 steps: the first gives Enter and the others about 14 stays for each side,
// well above the bound of 20 in total.
TEST_F(TriggerTest, KinematicBodyPassingThroughGetsEnterStayThenExit) {
  body_->velocity = {5.0f, 0.0f};  // 0.1 per fixed step: overlapping from x -0.75 to 0.75
  Step(60);
  ASSERT_FALSE(g_events.empty());
  EXPECT_EQ(g_events.front(), "Gate.Enter:Mover");
  EXPECT_EQ(g_events[1], "Mover.Enter:Gate");
  EXPECT_EQ(g_events[g_events.size() - 2], "Gate.Exit:Mover");
  EXPECT_EQ(g_events.back(), "Mover.Exit:Gate");
  size_t stays = 0;
  // Leaves out the two enters and two exits checked above. Adding 2 to i avoids size() - 2, which
  // would wrap round on a shorter list.
  for (size_t i = 2; i + 2 < g_events.size(); ++i) {
    EXPECT_TRUE(g_events[i] == "Gate.Stay:Mover" || g_events[i] == "Mover.Stay:Gate") << g_events[i];
    ++stays;
  }
  EXPECT_GT(stays, 20u);
  EXPECT_EQ(stays % 2, 0u);
  EXPECT_GT(body_->position().x, 2.0f);
}

TEST_F(TriggerTest, CapsuleTouchesOnlyWhereItsCapsReach) {
  auto* capsule = Make<CapsuleCollider2D>("Capsule", {0.0f, 0.0f});
  capsule->size = {2.0f, 4.0f};  // caps of radius 1 from y 1 up and y -1 down
  capsule->isTrigger = true;
  capsule->gameObject()->AddComponent<TriggerRecorder>();
  gate_->setEnabled(false);
  // The mover's corner in the capsule's bounding box, yet clear of the round cap (centre (0, 1)).
  mover_->transform()->setPosition({1.0f, 2.0f, 0.0f});
  Step(3);
  EXPECT_TRUE(g_events.empty());
  mover_->transform()->setPosition({0.6f, 1.9f, 0.0f});
  Step(3);
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Capsule.Enter:Mover"), 1);
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Mover.Enter:Capsule"), 1);
}

TEST_F(TriggerTest, DisablingOrDestroyingEndsTheContactAtOnce) {
  mover_->transform()->setPosition({0.0f, 0.0f, 0.0f});
  Step(3);
  ASSERT_EQ(g_events.front(), "Gate.Enter:Mover");

  g_events.clear();
  gate_->setEnabled(false);  // the gate's object stays, so both sides hear it
  // No frame runs in between, so the exits are sent from within setEnabled, to the mover first and
  // then to the gate itself.
  EXPECT_EQ(g_events, (std::vector<std::string>{"Mover.Exit:Gate", "Gate.Exit:Mover"}));
  gate_->setEnabled(true);
  Step(3);

  g_events.clear();
  GameObject::Destroy(mover_->gameObject());
  Step();
  // After one frame the gate has heard the exit, while the destroyed mover's own recorder stays
  // silent.
  EXPECT_EQ(g_events.back(), "Gate.Exit:Mover");
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Mover.Exit:Gate"), 0);
  g_events.clear();
  Step(3);
  EXPECT_TRUE(g_events.empty());
}

// The two objects overlap throughout. Each block breaks a single condition and puts back the one
// broken before, so an empty list can be blamed on that condition.
TEST_F(TriggerTest, NoContactWithoutAMovingBodyOrWithoutATrigger) {
  mover_->transform()->setPosition({0.0f, 0.0f, 0.0f});
  body_->bodyType = RigidbodyType2D::Static;
  Step(3);
  EXPECT_TRUE(g_events.empty());

  body_->bodyType = RigidbodyType2D::Kinematic;
  gate_->isTrigger = false;
  Step(3);
  EXPECT_TRUE(g_events.empty());

  gate_->isTrigger = true;
  body_->simulated = false;
  Step(3);
  EXPECT_TRUE(g_events.empty());
}

TEST_F(Physics2DTest, DynamicBodyFallsUnderScaledGravityEachFixedStep) {
  auto* body = Make<Rigidbody2D>("Ball", {0.0f, 0.0f});
  body->gravityScale = 2.0f;
  auto* counter = body->gameObject()->AddComponent<FixedCounter>();
  auto* fixed = Make<Rigidbody2D>("Still", {0.0f, 0.0f});
  fixed->bodyType = RigidbodyType2D::Kinematic;
  Step(30);
  ASSERT_GT(counter->steps, 0);
  // Time comes from the fixed steps that ran, not from the 30 frames: 25 steps, for example, give
  // 0.5 s and a velocity of -9.81.
  float t = static_cast<float>(counter->steps) * 0.02f;
  EXPECT_NEAR(body->velocity.y, -9.81f * 2.0f * t, 1e-3f);
  EXPECT_LT(body->position().y, -1.0f);
  EXPECT_EQ(fixed->position(), Vector2::zero());
}

class TapRecorder : public Component {
 public:
  void OnMouseUpAsButton() override { ++taps; }
  int taps = 0;
};

TEST_F(Physics2DTest, TappingAFlatColliderThroughTheCameraClicksIt) {
  Camera* cam = Camera::CreateMain();
  auto* box = Make<BoxCollider2D>("Button", {1.0f, 1.0f});
  auto* rec = box->gameObject()->AddComponent<TapRecorder>();
  // Projecting the button's centre through the camera keeps the test independent of screen size
  // and camera scale.
  Vector2 at = cam->WorldToScreenPoint({1.0f, 1.0f, 0.0f}).xy();
  Input::Enqueue({InputEvent::Kind::PointerDown, at});
  // Both events are queued before a frame runs. Stepping two frames also gives a repeated click
  // the chance to show in the count.
  Input::Enqueue({InputEvent::Kind::PointerUp, at});
  Step(2);
  EXPECT_EQ(rec->taps, 1);
}

}  // namespace
