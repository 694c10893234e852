/*
 * Exercises application-wide state that is reached through static calls yet starts afresh with
 * each Engine: the device identifier, opened addresses, the screenshot request, deep links, focus,
 * pause and quit flags, and settings. The fixture tests each build an Engine, change something
 * through Application or a queued input event, and read the result back. Queued events need an
 * engine frame before their effect is checked, while direct calls show at once. The locale test at
 * the end uses neither an engine nor the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep the folder apart from those of other tests and
    // parallel runs, so one teardown cannot delete files another test is using.
    dataDir_ = fs::temp_directory_path() /
               ("teashop-app-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a run that died before TearDown may have left a folder of this
    // name with an old identifier in it. Removing a path that does not exist is not an error.
    fs::remove_all(dataDir_);
  }
  void TearDown() override { fs::remove_all(dataDir_); }
  fs::path dataDir_;
};

TEST_F(ApplicationTest, DeviceIdIsKeptPerDataFolder) {
  std::string first;
  {
    // This engine is destroyed at the end of the block, before the next one is built, so the two
    // share only the data folder path.
    Engine engine;
    Application::setPersistentDataPath(dataDir_.string());
    first = Application::deviceUniqueIdentifier();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(Application::deviceUniqueIdentifier(), first);
  }
  Engine engine;
  Application::setPersistentDataPath(dataDir_.string());
  EXPECT_EQ(Application::deviceUniqueIdentifier(), first);
  // A second data folder plays a second device.
  Application::setPersistentDataPath((dataDir_ / "other").string());
  EXPECT_NE(Application::deviceUniqueIdentifier(), first);
}

TEST_F(ApplicationTest, OpenURLIsRecordedAndLogged) {
  Engine engine;
  Log::ClearRecent();
  Application::OpenURL("https://example.com/a");
  Application::OpenURL("market://details?id=x");
  // Comparing the whole list checks order and count too, and shows that a scheme other than https
  // is recorded unchanged.
  EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"https://example.com/a", "market://details?id=x"}));
  EXPECT_TRUE(Log::Contains("Application: open URL https://example.com/a"));
}

TEST_F(ApplicationTest, ScreenshotRequestIsTakenOnce) {
  Engine engine;
  EXPECT_EQ(Application::TakeScreenshotRequest(), "");
  Application::CaptureScreenshot("/tmp/a.png");
  Application::CaptureScreenshot("/tmp/b.png");  // the latest request wins
  // Taking the request also clears it, so the next take returns the empty string that means no
  // request.
  EXPECT_EQ(Application::TakeScreenshotRequest(), "/tmp/b.png");
  EXPECT_EQ(Application::TakeScreenshotRequest(), "");
}

TEST_F(ApplicationTest, DeepLinksReachListenersAndSetTheAddress) {
  Engine engine;
  std::vector<std::string> got;
  // The listener holds a reference to got, so the vector has to outlive the last call. The
  // returned id is what removes the listener later.
  int id = Application::AddDeepLinkListener([&got](const std::string& url) { got.push_back(url); });
  EXPECT_EQ(Application::absoluteURL(), "");
  Input::Enqueue({InputEvent::Kind::DeepLink, {}, false, "teashop://gift?code=1"});
  engine.Frame(1.0f / 60.0f);
  EXPECT_EQ(got, (std::vector<std::string>{"teashop://gift?code=1"}));
  EXPECT_EQ(Application::absoluteURL(), "teashop://gift?code=1");

  Application::RemoveDeepLinkListener(id);
  Input::Enqueue({InputEvent::Kind::DeepLink, {}, false, "teashop://second"});
  engine.Frame(1.0f / 60.0f);
  // The count stays at one while absoluteURL moves on to the second link: the address is updated
  // whether or not a listener is registered.
  EXPECT_EQ(got.size(), 1u);
  EXPECT_EQ(Application::absoluteURL(), "teashop://second");
}

TEST_F(ApplicationTest, FocusPauseAndQuitFollowTheEvents) {
  Engine engine;
  EXPECT_TRUE(Application::isFocused());
  EXPECT_FALSE(Application::isPaused());
  // The bool carries the new state, so false here means focus lost and true below means paused.
  // One frame handles both events.
  Input::Enqueue({InputEvent::Kind::Focus, {}, false});
  Input::Enqueue({InputEvent::Kind::Pause, {}, true});
  engine.Frame(1.0f / 60.0f);
  EXPECT_FALSE(Application::isFocused());
  EXPECT_TRUE(Application::isPaused());

  EXPECT_FALSE(Application::isQuitRequested());
  Application::Quit();
  EXPECT_TRUE(Application::isQuitRequested());
  Application::ClearQuit();
  EXPECT_FALSE(Application::isQuitRequested());
}

TEST_F(ApplicationTest, SettingsStartAtTheirDefaultsWithEachEngine) {
  {
    Engine engine;
    // Each value set here differs from the default expected below, so a setting that leaked into
    // the next engine would fail the test.
    Application::setTargetFrameRate(30);
    Application::setInternetReachability(NetworkReachability::NotReachable);
    Application::setMultiTouchEnabled(true);
    EXPECT_TRUE(engine.Service<Input>().multiTouchEnabled);
  }
  Engine engine;
  EXPECT_EQ(Application::targetFrameRate(), -1);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Application::version(), "1.0.0");
  EXPECT_EQ(Application::platformName(), "Android");
  EXPECT_EQ(Application::installerName(), "");
  EXPECT_FALSE(Application::multiTouchEnabled());
}

// Chinese is split by region: zh_CN is simplified, zh_TW and zh_HK are traditional. The encoding
// suffix is optional, as zh_HK shows. The C locale counts as English, but a language with no
// mapping, such as de_DE, gives Unknown instead of falling back to English.
TEST(ApplicationLanguageTest, LocaleNamesMapToLanguages) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  } cases[] = {
      {"ko_KR.UTF-8", SystemLanguage::Korean},
      {"ja_JP.UTF-8", SystemLanguage::Japanese},
      {"en_US.UTF-8", SystemLanguage::English},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"C.UTF-8", SystemLanguage::English},
      {"de_DE.UTF-8", SystemLanguage::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << c.locale;
}

}  // namespace
