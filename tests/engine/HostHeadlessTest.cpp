/*
 * Drives a HeadlessHost frame by frame and checks the frames it counts, the game clock, the
 * timings, quitting and screenshots. Each test puts a component in the scene that acts on a chosen
 * update, which ties a request to an exact frame. The requests go through Application, and the
 * host picks them up while stepping.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/OffscreenTarget.h"
#include "tests/engine/TempFolder.h"

using namespace engine;

namespace {

// Runs an action on the given update.
class OnFrame : public Component {
 public:
  OnFrame(int at, std::function<void()> fn) : at_(at), fn_(std::move(fn)) {}
  int updates = 0;
  void Update() override {
    // Counting starts at 1, so an at_ of 0 never matches and the component only counts.
    if (++updates == at_) fn_();
  }

 private:
  int at_;
  std::function<void()> fn_;
};

class HostHeadlessTest : public ::testing::Test {
 protected:
  HostHeadlessTest() : host_(Config()) {}
  static HostConfig Config() {
    HostConfig c;
    c.frameTime = 0.05f;
    return c;
  }
  // Declared before the host, so it is built first and destroyed last.
  Engine engine_;
  HeadlessHost host_;
};

}  // namespace

TEST_F(HostHeadlessTest, StepsFixedFramesAndTimesEach) {
  auto* counter = GameObject::Create("Counter")->AddComponent<OnFrame>(0, [] {});
  EXPECT_EQ(host_.Step(4), 4);
  host_.Step();
  EXPECT_EQ(counter->updates, 5);
  // Five frames of 0.05 s.
  EXPECT_NEAR(engine_.time().time(), 0.25, 1e-4);
  FrameTimings t = host_.timings();
  EXPECT_EQ(t.count, 5);
  EXPECT_LE(t.mean, t.max);
  EXPECT_LE(t.p95, t.max);
  host_.ResetTimings();
  EXPECT_EQ(host_.timings().count, 0);
}

TEST_F(HostHeadlessTest, StopsOnceTheGameQuits) {
  auto* quitter = GameObject::Create("Quitter")->AddComponent<OnFrame>(3, [] { Application::Quit(); });
  // The frame that asks to quit still counts, so 3 of the 10 run.
  EXPECT_EQ(host_.Step(10), 3);
  EXPECT_TRUE(host_.quitRequested());
  EXPECT_EQ(host_.Step(5), 0);
  EXPECT_EQ(quitter->updates, 3);
}

TEST_F(HostHeadlessTest, WritesTheScreenshotTheGameAsksFor) {
  // A folder of this process's own, so parallel runs cannot see each other's picture.
  const file_test::TempFolder folder("host-headless-test");
  const auto path = folder.path() / "asked.png";
  GameObject::Create("Camera man")->AddComponent<OnFrame>(2, [&] { Application::CaptureScreenshot(path.string()); });
  host_.Step(1);
  EXPECT_FALSE(std::filesystem::exists(path));
  host_.Step(1);
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(OffscreenTarget::ReadPngSize(path.string()), std::make_pair(1080, 1920));
  // Empty because the host has already taken the request.
  EXPECT_TRUE(Application::TakeScreenshotRequest().empty());
}
