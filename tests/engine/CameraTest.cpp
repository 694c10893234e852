/*
 * Checks the camera's conversions between world, viewport and screen coordinates, and which camera
 * counts as the main one. The conversion tests work from a 1080 by 1920 pixel screen and run each
 * mapping in both directions. The selection tests change tags, enabled and active states, scene
 * order and lifetime, then ask Camera::main() again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"

using namespace engine;

namespace {

// Conversions scale and offset floats, so exact equality would fail on rounding. Each axis is
// checked separately, so a failure shows which ones are off.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class CameraTest : public ::testing::Test {
 protected:
  // Must stay declared before cam_: members are initialised in declaration order, and the engine
  // has to exist when CreateMain runs.
  Engine engine_;
  Camera* cam_ = Camera::CreateMain();
};

TEST_F(CameraTest, ViewIsTenPointEightWideOnThePortraitScreen) {
  // The numbers hang together: a view 19.2 units high over 1920 pixels gives 100 pixels per unit,
  // and 1080 pixels across then make 10.8 units. The rectangle starts at its lower left corner,
  // half of each size away from the camera.
  Rect view = cam_->ViewRect();
  EXPECT_NEAR(view.x, -5.4f, 1e-4f);
  EXPECT_NEAR(view.y, -9.6f, 1e-4f);
  EXPECT_NEAR(view.width, 10.8f, 1e-4f);
  EXPECT_NEAR(view.height, 19.2f, 1e-4f);
  EXPECT_NEAR(cam_->pixelsPerUnit(), 100.0f, 1e-3f);
}

TEST_F(CameraTest, ViewCornersMapToScreenCorners) {
  struct Case {
    Vector3 world;
    Vector3 screen;
  };
  // Screen x is (x + 5.4) * 100 and screen y is (y + 9.6) * 100, with the origin at the lower
  // left. Screen z is the distance from the camera at z -10, so a point at z 5 gets 15.
  const Case cases[] = {
      {{-5.4f, 0.0f, 0.0f}, {0.0f, 960.0f, 10.0f}},      // left edge, at the scene plane
      {{5.4f, 9.6f, 0.0f}, {1080.0f, 1920.0f, 10.0f}},   // upper right
      {{-5.4f, -9.6f, 5.0f}, {0.0f, 0.0f, 15.0f}},       // lower left, deeper
      {{0.0f, 0.0f, -10.0f}, {540.0f, 960.0f, 0.0f}},    // the camera itself
  };
  for (const Case& c : cases) {
    ExpectNear(cam_->WorldToScreenPoint(c.world), c.screen);
    // The way back needs the depth in screen z, or the world z could not be recovered.
    ExpectNear(cam_->ScreenToWorldPoint(c.screen), c.world);
  }
}

TEST_F(CameraTest, ConversionsRoundTripWhenTheCameraMoves) {
  cam_->transform()->setPosition({3.0f, -2.0f, -10.0f});
  // The size is half the view height, so 4.8 gives 9.6 units over 1920 pixels, or 200 pixels per
  // unit. The point below then lands at x (1.25 - 3) * 200 + 540 = 190 and y (0.5 + 2) * 200 + 960
  // = 1460.
  cam_->orthographicSize = 4.8f;
  const Vector3 world{1.25f, 0.5f, 0.0f};
  Vector3 viewport = cam_->WorldToViewportPoint(world);
  Vector3 screen = cam_->WorldToScreenPoint(world);
  ExpectNear(Camera::ViewportToScreenPoint(viewport), screen);
  ExpectNear(Camera::ScreenToViewportPoint(screen), viewport);
  ExpectNear(cam_->ViewportToWorldPoint(viewport), world);
  ExpectNear(cam_->ScreenToWorldPoint(screen), world);
  // The centre of the screen is where the camera stands.
  ExpectNear(cam_->ScreenToWorldPoint({540.0f, 960.0f, 10.0f}), {3.0f, -2.0f, 0.0f});
  EXPECT_NEAR(cam_->pixelsPerUnit(), 200.0f, 1e-3f);
}

TEST_F(CameraTest, ScreenRayStartsOnTheNearPlaneAndLooksIntoTheScene) {
  // This is the upper left corner of the screen, because screen y grows upwards. The direction is
  // straight ahead even at a corner, as the projection is orthographic.
  Ray ray = cam_->ScreenPointToRay({0.0f, 1920.0f});
  ExpectNear(ray.origin, {-5.4f, 9.6f, -10.0f + cam_->nearClipPlane});
  ExpectNear(ray.direction, {0.0f, 0.0f, 1.0f});
}

TEST_F(CameraTest, MainPrefersTheTaggedActiveCamera) {
  GameObject* plain = GameObject::Create("Plain");
  plain->AddComponent<Camera>();
  // The tagged camera was made first, so move the plain one ahead in scene order.
  plain->transform()->SetAsFirstSibling();
  EXPECT_EQ(Camera::main(), cam_);

  // An inactive object and a disabled component each take a camera out of the choice; with none
  // left the result is null.
  cam_->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), plain->GetComponent<Camera>());
  plain->GetComponent<Camera>()->setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

// Two cameras, the tagged one made first; each step changes one thing and main() must follow at once
// and after a frame.
TEST_F(CameraTest, MainFollowsEveryChangeToTheCameras) {
  Camera* other = GameObject::Create("Other")->AddComponent<Camera>();
  Camera* none = nullptr;
  GameObject* tagged = cam_->gameObject();
  struct Step {
    const char* name;
    std::function<void()> change;
    // A pointer to the variable, since the last step assigns a new camera to other. A Camera*
    // copied while the table is built would still name the destroyed one.
    Camera* const* expected;  // read after the change, which may make the camera
  };
  // The steps build on each other and cannot be reordered. Once the tag is taken off for good,
  // scene order alone decides: cam_ wins because it was made first, until other is moved ahead of
  // it.
  const Step steps[] = {
      {"tagged wins", [] {}, &cam_},
      {"tag moved to the other", [&] { tagged->setTag("Untagged"); other->gameObject()->setTag("MainCamera"); }, &other},
      {"tag moved back", [&] { other->gameObject()->setTag("Untagged"); tagged->setTag("MainCamera"); }, &cam_},
      {"tagged disabled", [&] { cam_->setEnabled(false); }, &other},
      {"tagged enabled", [&] { cam_->setEnabled(true); }, &cam_},
      {"none tagged: first in scene order", [&] { tagged->setTag("Untagged"); }, &cam_},
      {"other moved first", [&] { other->transform()->SetAsFirstSibling(); }, &other},
      {"other marked for destruction", [&] { GameObject::Destroy(other->gameObject()); }, &cam_},
      {"the last one's object off", [&] { tagged->SetActive(false); }, &none},
      {"a new camera", [&] { other = GameObject::Create("New")->AddComponent<Camera>(); }, &other},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    EXPECT_EQ(Camera::main(), *step.expected);
    engine_.Frame(1.0f / 60.0f);
    EXPECT_EQ(Camera::main(), *step.expected);
  }
}

}  // namespace
