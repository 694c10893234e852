/*
 * Casts rays at boxes in a small 3D scene and sends pointer events into the same kind of scene,
 * checking which box is hit and which callbacks its object gets. Rays and pointer positions are
 * both made by projecting a world point through the main camera, so tests name places in world
 * units. The ray tests query the scene directly without running a frame. The pointer tests run the
 * engine frame by frame and compare the whole log, so the order of callbacks within a frame counts
 * too.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"

using namespace engine;

namespace {

// The game's reach from the camera through the finger.
constexpr float kReach = 11.0f;

class PhysicsTest : public ::testing::Test {
 protected:
  BoxCollider* Box(const char* name, Vector3 position, Vector3 size = {1.0f, 1.0f, 1.0f}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->setPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
  }
  // Projects the point to the screen and back into a ray, so the ray runs from the camera's side
  // through that point. The depth is dropped on the way.
  Ray Finger(Vector3 world) const { return cam_->ScreenPointToRay(cam_->WorldToScreenPoint(world).xy()); }

  Engine engine_;
  // Declared after engine_ because members are built in order of declaration: the camera is
  // created once the engine exists.
  Camera* cam_ = Camera::CreateMain();
};

TEST_F(PhysicsTest, ReachOfElevenFromTheCameraEndsJustPastTheScenePlane) {
  struct Case {
    const char* what;
    float z;
    float maxDistance;
    bool hit;
  };
  const Case cases[] = {
      {"box at z 0", 0.0f, kReach, true},
      {"front face at z 2", 2.5f, kReach, false},
      {"front face at z 2, unlimited", 2.5f, std::numeric_limits<float>::infinity(), true},
  };
  for (const Case& c : cases) {
    BoxCollider* box = Box(c.what, {1.0f, 2.0f, c.z});
    RaycastHit hit;
    EXPECT_EQ(Physics::Raycast(Finger({1.0f, 2.0f, 0.0f}), hit, c.maxDistance), c.hit) << c.what;
    // The cases share one spot on the screen, so the box of the first would be hit in the second
    // if it stayed.
    GameObject::DestroyImmediate(box->gameObject());
  }
}

TEST_F(PhysicsTest, NearestBoxWinsAndRaycastAllSortsByDistance) {
  // Created before the nearer box, so creation order cannot pass for order by distance.
  BoxCollider* far = Box("Far", {0.0f, 0.0f, 0.5f});
  BoxCollider* near = Box("Near", {0.0f, 0.0f, -3.0f}, {2.0f, 2.0f, 2.0f});
  Ray ray = Finger({0.2f, 0.3f, 0.0f});

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit, kReach));
  EXPECT_EQ(hit.collider, near);
  EXPECT_EQ(hit.gameObject, near->gameObject());
  EXPECT_EQ(hit.transform, near->transform());
  EXPECT_NEAR(hit.point.z, -4.0f, 1e-4f);
  // The near box is 2 deep around z -3, which puts its front face at -4, 6 from the camera. The
  // distance counts from the near clip plane, hence the subtraction.
  EXPECT_NEAR(hit.distance, 6.0f - cam_->nearClipPlane, 1e-4f);

  std::vector<RaycastHit> all = Physics::RaycastAll(ray, kReach);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, near);
  EXPECT_EQ(all[1].collider, far);
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOfActiveObjectsOnRaycastLayersAreHit) {
  BoxCollider* box = Box("Box", {0.0f, 0.0f, 0.0f});
  Ray ray = Finger({0.0f, 0.0f, 0.0f});
  RaycastHit hit;

  box->gameObject()->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(ray, hit, kReach));
  box->gameObject()->SetActive(true);
  box->setEnabled(false);
  EXPECT_FALSE(Physics::Raycast(ray, hit, kReach));
  box->setEnabled(true);
  EXPECT_TRUE(Physics::Raycast(ray, hit, kReach));

  box->gameObject()->setLayer(Physics::kIgnoreRaycastLayer);
  EXPECT_FALSE(Physics::Raycast(ray, hit, kReach));
  // The default mask leaves this layer out. A mask with all bits set brings it back, while 1 << 5
  // selects layer 5 alone and misses the box.
  EXPECT_TRUE(Physics::Raycast(ray, hit, kReach, ~0));
  EXPECT_FALSE(Physics::Raycast(ray, hit, kReach, 1 << 5));

  box->gameObject()->setLayer(0);
  box->isTrigger = true;  // triggers are hit, as the original engine casts by default
  EXPECT_TRUE(Physics::Raycast(ray, hit, kReach));
}

TEST_F(PhysicsTest, WorldBoxFollowsScaleOfTheObjectAndItsParents) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->setLocalScale({2.0f, 2.0f, 2.0f});
  BoxCollider* box = Box("Box", {0.0f, 0.0f, 0.0f});
  // Passing false keeps the local values, so the parent's scale of 2 takes effect on the box.
  box->transform()->SetParent(parent->transform(), false);
  box->center = {1.0f, 0.0f, 0.0f};
  box->size = {0.5f, 0.5f, 0.5f};
  EXPECT_NEAR(box->worldCenter().x, 2.0f, 1e-5f);
  EXPECT_NEAR(box->worldSize().x, 1.0f, 1e-5f);

  RaycastHit hit;
  // The box spans x 1.5 to 2.5 in the world, so 2.45 and 2.55 lie on either side of its edge. The
  // last probe, at 1, would hit if the parent's scale were ignored.
  EXPECT_TRUE(Physics::Raycast(Finger({2.45f, 0.0f, 0.0f}), hit, kReach));
  EXPECT_FALSE(Physics::Raycast(Finger({2.55f, 0.0f, 0.0f}), hit, kReach));
  EXPECT_FALSE(Physics::Raycast(Finger({1.0f, 0.0f, 0.0f}), hit, kReach));
}

TEST_F(PhysicsTest, InstantiateCopiesTheBox) {
  BoxCollider* box = Box("Box", {0.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 1.0f});
  box->center = {0.5f, 0.0f, 0.0f};
  box->isTrigger = true;
  GameObject* copy = GameObject::Instantiate(box->gameObject());
  auto* copied = copy->GetComponent<BoxCollider>();
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copied, box);
  EXPECT_EQ(copied->size, box->size);
  EXPECT_EQ(copied->center, box->center);
  EXPECT_TRUE(copied->isTrigger);
}

// Pointer events on colliders.

std::vector<std::string> g_events;

class MouseRecorder : public Component {
 public:
  void OnMouseDown() override { Log("Down"); }
  void OnMouseDrag() override { Log("Drag"); }
  void OnMouseUp() override { Log("Up"); }
  void OnMouseUpAsButton() override { Log("UpAsButton"); }
  void OnMouseEnter() override { Log("Enter"); }
  void OnMouseExit() override { Log("Exit"); }

 private:
  void Log(const char* what) { g_events.push_back(name() + "." + what); }
};

class MouseEventsTest : public PhysicsTest {
 protected:
  void SetUp() override {
    g_events.clear();
    a_ = Box("A", {-2.0f, 0.0f, 0.0f});
    b_ = Box("B", {2.0f, 0.0f, 0.0f});
    a_->gameObject()->AddComponent<MouseRecorder>();
    b_->gameObject()->AddComponent<MouseRecorder>();
  }
  // Runs a frame for each event, so the callbacks of one are logged before the next is queued.
  void Pointer(InputEvent::Kind kind, Vector3 world) {
    Input::Enqueue({kind, cam_->WorldToScreenPoint(world).xy()});
    engine_.Frame(1.0f / 60.0f);
  }
  void Move(Vector3 w) { Pointer(InputEvent::Kind::PointerMove, w); }
  void Press(Vector3 w) { Pointer(InputEvent::Kind::PointerDown, w); }
  void Release(Vector3 w) { Pointer(InputEvent::Kind::PointerUp, w); }
  void Hold() { engine_.Frame(1.0f / 60.0f); }

  const Vector3 overA{-2.0f, 0.0f, 0.0f};
  const Vector3 overB{2.0f, 0.0f, 0.0f};
  const Vector3 empty{0.0f, 5.0f, 0.0f};
  BoxCollider* a_ = nullptr;
  BoxCollider* b_ = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(MouseEventsTest, TapGivesDownDragThenUpAsButtonAndUp) {
  Move(overA);
  Press(overA);
  Hold();
  Hold();
  Release(overA);
  // Neither the press frame nor the release frame sends a drag; the two drags come from the two
  // held frames.
  EXPECT_EQ(g_events, (Events{"A.Enter", "A.Down", "A.Drag", "A.Drag", "A.UpAsButton", "A.Up"}));
}

TEST_F(MouseEventsTest, ReleaseElsewhereGivesUpWithoutUpAsButton) {
  // No move comes first, so press and hover begin in the same frame, and Down is logged ahead of
  // Enter.
  Press(overA);
  Move(overB);
  Release(overB);
  // Dragging stays with the pressed object while the hover moves on.
  EXPECT_EQ(g_events, (Events{"A.Down", "A.Enter", "A.Drag", "A.Exit", "B.Enter", "A.Up"}));
}

TEST_F(MouseEventsTest, HoverEntersAndLeaves) {
  Move(overA);
  Move(overA + Vector3{0.2f, 0.2f, 0.0f});
  Move(overB);
  Move(empty);
  EXPECT_EQ(g_events, (Events{"A.Enter", "A.Exit", "B.Enter", "B.Exit"}));
}

TEST_F(MouseEventsTest, PressOnNothingSendsNothingAndDisabledCollidersAreMissed) {
  Press(empty);
  Release(empty);
  a_->setEnabled(false);
  Press(overA);
  Release(overA);
  EXPECT_TRUE(g_events.empty());
}

TEST_F(MouseEventsTest, ObjectDestroyedWhilePressedGetsNoMoreEvents) {
  Press(overA);
  // Both the press and the hover end silently with the object: the held frame sends no drag, and
  // the release no exit or up.
  GameObject::DestroyImmediate(a_->gameObject());
  Hold();
  Release(overA);
  EXPECT_EQ(g_events, (Events{"A.Down", "A.Enter"}));
}

}  // namespace
