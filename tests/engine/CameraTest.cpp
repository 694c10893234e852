#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class CameraTest : public ::testing::Test {
 protected:
  Engine engine_;
  Camera* cam_ = Camera::CreateMain();
};

TEST_F(CameraTest, ViewIsTenPointEightWideOnThePortraitScreen) {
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
  const Case cases[] = {
      {{-5.4f, 0.0f, 0.0f}, {0.0f, 960.0f, 10.0f}},      // left edge, at the scene plane
      {{5.4f, 9.6f, 0.0f}, {1080.0f, 1920.0f, 10.0f}},   // upper right
      {{-5.4f, -9.6f, 5.0f}, {0.0f, 0.0f, 15.0f}},       // lower left, deeper
      {{0.0f, 0.0f, -10.0f}, {540.0f, 960.0f, 0.0f}},    // the camera itself
  };
  for (const Case& c : cases) {
    ExpectNear(cam_->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(cam_->ScreenToWorldPoint(c.screen), c.world);
  }
}

TEST_F(CameraTest, ConversionsRoundTripWhenTheCameraMoves) {
  cam_->transform()->setPosition({3.0f, -2.0f, -10.0f});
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

  cam_->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), plain->GetComponent<Camera>());
  plain->GetComponent<Camera>()->setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
