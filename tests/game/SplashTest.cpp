/*
 * Runs the splash scene frame by frame and checks whether it goes on to "Main" or stays behind a
 * popup. A test sets the inputs first (app version, the service's answer, reachability, device
 * language), then loads the scene and steps the engine, because the answer arrives some frames
 * after the load. Results are read from the live splash and popup objects, the recent log, the
 * recorded service calls and the count of "Main" loads. The fixture gives each test its own
 * engine, version service and data folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "app/teashop/GameScenes.h"
#include "game/core/LoadingManager.h"
#include "game/core/SaveManager.h"
#include "game/core/Splash.h"
#include "game/core/SplashPopup.h"
#include "platform/LocalVersionService.h"
#include "tests/game/RecordedCalls.h"

namespace fs = std::filesystem;
using engine::Application;
using engine::SceneManager;
using game::Splash;
using game::SplashPopup;

namespace {

// The tables the build encrypted, beside the test program's build folder.
std::string BuiltResources() { return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources").string(); }

// The real "Splash" and "Loading" scenes over a fresh data folder; "Main" only counts its loads.
class SplashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so the template has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/splash-XXXXXX";
    root_ = mkdtemp(tmpl);
    engine_ = std::make_unique<engine::Engine>();
    engine::Resources::setResourcesDir(BuiltResources());
    Application::setPersistentDataPath(root_.string());
    Application::setSystemLanguage(engine::SystemLanguage::Korean);
    Application::setVersion("1.2.3");
    engine::Log::ClearRecent();
    // The fixture keeps its own share of the installed service, so a test can change the answer or
    // make it fail up to the moment of the request.
    service_ = std::make_shared<platform::LocalVersionService>();
    platform::VersionService::Install(service_);
    game::RegisterScenes(engine_->scenes());
    // The callback captures the fixture, which outlives the engine because TearDown resets the
    // engine first.
    engine_->scenes().Register("Main", [this] { ++mainLoads_; });
  }
  // The engine goes before its data folder, so the folder is not pulled away from under running
  // objects.
  void TearDown() override {
    engine_.reset();
    fs::remove_all(root_);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 60.0f);
  }
  // Loads the splash and runs until the version answer has arrived.
  void Launch() {
    engine_->scenes().RequestLoad("Splash");
    // One frame builds the scene, the next sends the request and the third delivers the answer.
    Step(3);
  }
  // Looks the object up on each call, so it is for use while "Splash" is the active scene; a
  // passing version replaces that scene.
  Splash* splash() { return engine::GameObject::Find("Splash")->GetComponent<Splash>(); }
  SplashPopup* popup() { return splash()->m_splashPopup; }
  bool popupShown() { return popup()->gameObject()->activeSelf(); }

  fs::path root_;
  std::unique_ptr<engine::Engine> engine_;
  std::shared_ptr<platform::LocalVersionService> service_;
  int mainLoads_ = 0;
};

// The key is major * 10,000,000 + minor * 10,000 + patch, so 1.2.3 gives 10,000,000 + 20,000 + 3 =
// 10,020,003. A fourth part is ignored, while a missing, empty or non-numeric part among the first
// three gives no key at all.
TEST(SplashVersionKey, ReadsThreePartsInSixtyFourBits) {
  EXPECT_EQ(Splash::VersionKey("1.2.3"), 10'020'003);
  // This key is above the largest 32-bit value, so narrowing it anywhere would break the
  // comparison for high versions.
  EXPECT_EQ(Splash::VersionKey("999.999.999"), int64_t{9'999'990'999});
  EXPECT_EQ(Splash::VersionKey("1.2.3.9"), 10'020'003);
  EXPECT_EQ(Splash::VersionKey("1.2"), std::nullopt);
  EXPECT_EQ(Splash::VersionKey("1.2.x"), std::nullopt);
  EXPECT_EQ(Splash::VersionKey("1..3"), std::nullopt);
  EXPECT_EQ(Splash::VersionKey(""), std::nullopt);
}

struct VersionCase {
  const char* local;
  const char* server;
  bool passes;
  const char* logged;  // nullptr: nothing to look for
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; without it a failing case is printed as raw bytes.
void PrintTo(const VersionCase& c, std::ostream* os) { *os << "local " << c.local << " server \"" << c.server << "\""; }

class SplashVersionTest : public SplashTest, public ::testing::WithParamInterface<VersionCase> {};

// Equal or higher local versions go on to "Main". A lower one, or a server text that has no key,
// keeps the splash with the update popup and stopped game time.
TEST_P(SplashVersionTest, PassesOnlyWhenTheLocalVersionIsNotBelowTheServers) {
  const VersionCase& c = GetParam();
  Application::setVersion(c.local);
  service_->SetVersion(c.server);
  Launch();
  if (c.logged) {
    EXPECT_TRUE(engine::Log::Contains(c.logged)) << c.logged;
  }
  if (c.passes) {
    // The frame of the answer starts the load, through "Loading".
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
  } else {
    // The server's text is kept as it came, even when it cannot be read as a version.
    EXPECT_EQ(splash()->mServerVersion, c.server);
    EXPECT_FALSE(splash()->m_bVersion);
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(popup()->m_eType, SplashPopup::TYPE::UPDATE);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  }
  // Thirty more frames let a passing case get from "Loading" to "Main", and show that a blocked
  // one does not move on by itself.
  Step(30);
  EXPECT_EQ(mainLoads_, c.passes ? 1 : 0);
  EXPECT_EQ(SceneManager::ActiveSceneName(), c.passes ? "Main" : "Splash");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplashVersionTest,
    ::testing::Values(VersionCase{"1.2.3", "1.2.3", true, "정상 버전"},
                      VersionCase{"1.2.9", "1.2.10", false, "업데이트"},
                      VersionCase{"1.2.9999", "1.3.0", false, "업데이트"},
                      VersionCase{"1.2.3", "1.2", false, nullptr},
                      VersionCase{"1.2.3", "1.2.a", false, nullptr},
                      VersionCase{"1.2.3", "", false, nullptr},
                      VersionCase{"2.0.0", "1.9.9", true, "로컬 버전이 서버 버전보다 높으므로"},
                      // A failed lookup answers the highest version there is.
                      VersionCase{"9.9.9", "999.999.999", false, "업데이트"}));

TEST_F(SplashTest, AsksTheVersionServiceOnceAndTheAnswerComesOnALaterFrame) {
  service_->SetVersion("1.2.3");
  engine_->scenes().RequestLoad("Splash");
  Step(2);  // the scene is built, then its first frame sends the request
  // Comparing with a one-element list checks the number of requests as well as the argument.
  ASSERT_EQ(recorded::FirstArgs("LocalVersionService"), std::vector<std::string>{"Android"});
  EXPECT_TRUE(splash()->mServerVersion.empty());
  Step(1);
  EXPECT_TRUE(engine::Log::Contains("정상 버전"));
  EXPECT_EQ(recorded::FirstArgs("LocalVersionService").size(), 1u);
}

// A failure is turned into the version 999.999.999, which the fixture's 1.2.3 is below, so it
// takes the same path as a real update.
TEST_F(SplashTest, AFailingServiceShowsTheUpdatePopup) {
  service_->SetFail(true);
  Launch();
  EXPECT_EQ(splash()->mServerVersion, "999.999.999");
  EXPECT_TRUE(popupShown());
  EXPECT_EQ(popup()->m_eType, SplashPopup::TYPE::UPDATE);
}

TEST_F(SplashTest, WithoutANetworkNoRequestIsSentAndTheGameStays) {
  Application::setInternetReachability(engine::NetworkReachability::NotReachable);
  Launch();
  EXPECT_TRUE(recorded::FirstArgs("LocalVersionService").empty());
  EXPECT_TRUE(popupShown());
  EXPECT_EQ(popup()->m_eType, SplashPopup::TYPE::INTERNET_ERR);
  // The network error hides the left button, which the update popup uses for quitting.
  EXPECT_FALSE(popup()->m_btnL->gameObject()->activeSelf());
  // The network coming back does not restart the check.
  Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Step(30);
  EXPECT_TRUE(recorded::FirstArgs("LocalVersionService").empty());
  EXPECT_EQ(mainLoads_, 0);
}

// After two frames the request is out but unanswered. The versions match, so it is the lost
// network alone that keeps the game from loading.
TEST_F(SplashTest, LosingTheNetworkBeforeTheAnswerShowsTheNetworkError) {
  service_->SetVersion("1.2.3");
  engine_->scenes().RequestLoad("Splash");
  Step(2);
  Application::setInternetReachability(engine::NetworkReachability::NotReachable);
  Step(5);
  EXPECT_FALSE(splash()->m_bVersion);
  EXPECT_EQ(popup()->m_eType, SplashPopup::TYPE::INTERNET_ERR);
  EXPECT_EQ(mainLoads_, 0);
}

// Opening the store leaves the popup up and the game running, which is why both buttons can be
// pressed in one test, the right one first.
TEST_F(SplashTest, UpdatePopupButtonsQuitOrOpenTheStorePage) {
  service_->SetVersion("9.0.0");
  Launch();
  ASSERT_TRUE(popupShown());
  EXPECT_EQ(popup()->m_textTitle->text, "업데이트 안내");
  popup()->m_btnR->Press();
  ASSERT_EQ(Application::openedURLs().size(), 1u);
  EXPECT_EQ(Application::openedURLs()[0], "https://play.google.com/store/apps/details?id=com.teashop.game");
  EXPECT_TRUE(popupShown());
  EXPECT_FALSE(Application::isQuitRequested());
  popup()->m_btnL->Press();
  EXPECT_TRUE(Application::isQuitRequested());
}

struct PopupLanguageCase {
  engine::SystemLanguage device;
  const char* saved;
  const char* title;
};
void PrintTo(const PopupLanguageCase& c, std::ostream* os) { *os << "device " << static_cast<int>(c.device) << " saved " << c.saved; }

class SplashPopupLanguageTest : public SplashTest, public ::testing::WithParamInterface<PopupLanguageCase> {};

// The saved language disagrees with the device in each case, so a popup that read the save would
// show the wrong title. The missing network brings up a popup without any version answer.
TEST_P(SplashPopupLanguageTest, FollowsTheDeviceNotTheSave) {
  const PopupLanguageCase& c = GetParam();
  game::SaveManager::instance()->Save_GeneralInfo("Language", c.saved);
  Application::setSystemLanguage(c.device);
  Application::setInternetReachability(engine::NetworkReachability::NotReachable);
  Launch();
  EXPECT_EQ(popup()->m_textTitle->text, c.title);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplashPopupLanguageTest,
                         ::testing::Values(PopupLanguageCase{engine::SystemLanguage::Japanese, "kor", "ネットワークエラー"},
                                           PopupLanguageCase{engine::SystemLanguage::Korean, "jp", "네트워크 오류"},
                                           // Only Japanese devices differ; English ones read Korean.
                                           PopupLanguageCase{engine::SystemLanguage::English, "jp", "네트워크 오류"}));

}  // namespace
