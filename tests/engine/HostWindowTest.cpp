/*
 * Runs a WindowHost's own loop and checks its two ways to end: the caller's predicate turning
 * false, and the game quitting from an update. Tests skip when the host could not start.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/host/WindowHost.h"
#include "engine/render/OffscreenTarget.h"
#include "tests/engine/TempFolder.h"

using namespace engine;

namespace {

class Ticker : public Component {
 public:
  int updates = 0;
  int quitAt = 0;
  void Update() override {
    if (++updates == quitAt) Application::Quit();
  }
};

// The window host on SDL's dummy video driver, so no display is needed.
class HostWindowTest : public ::testing::Test {
 protected:
  // The last argument, 0, keeps a driver already set in the environment. This must come before a
  // test builds its WindowHost.
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 0); }
  Engine engine_;
};

}  // namespace

TEST_F(HostWindowTest, RunsFramesUntilToldToStop) {
  WindowHost host(HostConfig{});
  if (!host.ok()) GTEST_SKIP() << "no video driver";
  auto* ticker = GameObject::Create("Ticker")->AddComponent<Ticker>();
  int asked = 0;
  // The answers are true, true, true, false; three updates therefore show that the host asks
  // before each frame, not after it.
  EXPECT_EQ(host.Run([&] { return ++asked <= 3; }), 0);
  EXPECT_EQ(ticker->updates, 3);
}

TEST_F(HostWindowTest, StopsWhenTheGameQuitsAndFulfilsScreenshots) {
  WindowHost host(HostConfig{});
  if (!host.ok()) GTEST_SKIP() << "no video driver";
  auto* ticker = GameObject::Create("Ticker")->AddComponent<Ticker>();
  ticker->quitAt = 2;
  // A folder of this process's own, so parallel runs cannot see each other's picture.
  const file_test::TempFolder folder("host-window-test");
  const auto path = folder.path() / "shot.png";
  // Asked before the loop starts, so the picture must be written within the two frames that run.
  Application::CaptureScreenshot(path.string());
  EXPECT_EQ(host.Run(), 0);
  EXPECT_EQ(ticker->updates, 2);
  EXPECT_EQ(OffscreenTarget::ReadPngSize(path.string()), std::make_pair(1080, 1920));
}
