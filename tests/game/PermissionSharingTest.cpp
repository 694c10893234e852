/*
 * Drives the permission check, the settings page and the sharing calls on a real engine, with
 * local platform services that record what they are asked. The fixture installs the permission and
 * share services before a test touches a manager, and the tests then read the recorded calls back.
 * The permission check and the picture share finish in later frames, so those tests step the
 * engine between the call and its result; the text share and the settings page are checked with no
 * step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Texture2D.h"
#include "game/core/PermissionManager.h"
#include "game/core/SharingManager.h"
#include "platform/LocalAppSettingsService.h"
#include "platform/LocalPermissionService.h"
#include "platform/LocalShareService.h"
#include "tests/game/RecordedCalls.h"

namespace fs = std::filesystem;
using game::PermissionManager;
using game::SharingManager;

namespace {

class PlatformServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/permission-XXXXXX";
    // mkdtemp writes the unique name into its argument, so the template has to be a writable
    // array.
    root_ = mkdtemp(tmpl);
    engine_.emplace();
    engine::Application::setPersistentDataPath((root_ / "data").string());
    // The fixture keeps its own pointer to the installed service, so a test can deny a permission
    // that the manager then asks about.
    permissions_ = std::make_shared<platform::LocalPermissionService>();
    platform::PermissionService::Install(permissions_);
    shares_ = std::make_shared<platform::LocalShareService>();
    platform::ShareService::Install(shares_);
    // Log checks search for a piece of text, so a line left by an earlier test could satisfy them.
    engine::Log::ClearRecent();
  }
  void TearDown() override {
    // The engine goes first, so anything it still writes while closing lands before the directory
    // is removed.
    engine_.reset();
    fs::remove_all(root_);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 60.0f);
  }

  std::optional<engine::Engine> engine_;
  fs::path root_;
  std::shared_ptr<platform::LocalPermissionService> permissions_;
  std::shared_ptr<platform::LocalShareService> shares_;
  // The permissions asked for, oldest first.
  static std::vector<std::string> Requests() { return recorded::Details("LocalPermissionService", "Request"); }
  // The shares the sheet was offered, oldest first.
  static std::vector<engine::Recorder::Entry> Shares() { return engine::Recorder::Get().Calls("LocalShareService"); }
};

TEST_F(PlatformServicesTest, TwoPressesInOneFrameStartOneCheck) {
  // Only reading is denied, yet the check asks for both permissions, writing first. A second check
  // would make four requests.
  permissions_->Deny(PermissionManager::kReadStorage);
  PermissionManager* pm = PermissionManager::instance();
  pm->PressBtnCapture();
  pm->PressBtnCapture();
  EXPECT_TRUE(pm->onCheck);
  EXPECT_TRUE(Requests().empty()) << "the check waits for the end of the frame";
  Step();
  ASSERT_EQ(Requests().size(), 2u);
  EXPECT_EQ(Requests()[0], PermissionManager::kWriteStorage);
  EXPECT_EQ(Requests()[1], PermissionManager::kReadStorage);
  EXPECT_TRUE(pm->onCheck) << "it waits 0.2 s for the dialog";
  // 20 frames at 1/60 s are about 0.33 s, past the 0.2 s wait; the check then ends without asking
  // again.
  Step(20);
  EXPECT_FALSE(pm->onCheck);
  EXPECT_EQ(Requests().size(), 2u);
}

TEST_F(PlatformServicesTest, NothingIsAskedWhenBothAreGranted) {
  PermissionManager* pm = PermissionManager::instance();
  pm->PressBtnCapture();
  Step();
  // With nothing denied there is no dialog to wait for, so one frame is enough to end the check.
  EXPECT_FALSE(pm->onCheck);
  EXPECT_TRUE(Requests().empty());
  permissions_->Deny(PermissionManager::kWriteStorage);
  // This permission was never denied here, and it still does not count as held.
  EXPECT_FALSE(pm->Is_Permission("android.permission.CAMERA"));
  EXPECT_FALSE(pm->Is_Permission(PermissionManager::kWriteStorage));
}

TEST_F(PlatformServicesTest, TheSettingsPageIsOpenedForThisPackage) {
  auto settings = std::make_shared<platform::LocalAppSettingsService>();
  platform::AppSettingsService::Install(settings);
  PermissionManager::instance()->OpenAppSetting();
  const auto opened = recorded::Details("LocalAppSettingsService", "Open");
  ASSERT_EQ(opened.size(), 1u);
  const std::vector<std::string> r = recorded::Args(opened[0]);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0], "android.settings.APPLICATION_DETAILS_SETTINGS");
  EXPECT_EQ(r[1].rfind("package:", 0), 0u);
  // "package:" is eight characters long, so a longer text means that a package name follows it.
  EXPECT_GT(r[1].size(), 8u);
  EXPECT_EQ(r[2], "android.intent.category.DEFAULT");
  EXPECT_EQ(recorded::IntArg(opened[0], 3), 0x10000000);
}

TEST_F(PlatformServicesTest, APictureShareWritesTheFileAndOffersItAFrameLater) {
  SharingManager* sharing = SharingManager::instance();
  sharing->shareImageWithText("Tea time", "My shop", engine::Rect{0.0f, 0.0f, 120.0f, 80.0f});
  const std::string path = SharingManager::ShareImagePath();
  EXPECT_EQ(fs::path(path).filename(), "ShareImage.png");
  ASSERT_TRUE(fs::exists(path));
  // The file is already written when the call returns, but the sheet gets its path only in the
  // next frame.
  EXPECT_TRUE(Shares().empty());
  Step();
  ASSERT_EQ(Shares().size(), 1u);
  EXPECT_EQ(Shares()[0].call, "ShareFile");
  EXPECT_EQ(recorded::Args(Shares()[0].detail)[0], path);
  EXPECT_EQ(recorded::Args(Shares()[0].detail)[1], "Tea time");
  EXPECT_EQ(recorded::Args(Shares()[0].detail)[2], "My shop");
  Step();
  EXPECT_TRUE(engine::Log::Contains("Share result: Shared, selected app: local"));

  // The second share replaces the picture: the sheet is offered the new one.
  sharing->shareImageWithText("Again", "Bigger", engine::Rect{0.0f, 0.0f, 300.0f, 200.0f});
  Step();
  ASSERT_EQ(Shares().size(), 2u);
  EXPECT_EQ(recorded::Args(Shares()[1].detail)[0], path);
  auto picture = engine::Texture2D::Load(path);
  ASSERT_TRUE(picture);
  // Both shares use the same path, so only the width, 300 against the first picture's 120, shows
  // that the file was replaced.
  EXPECT_EQ(picture->width(), 300);
}

TEST_F(PlatformServicesTest, ATextShareIsSentAtOnce) {
  SharingManager::instance()->shareText("Title", "Come and drink tea");
  // No frame is stepped before this, so a share put off by even one frame would fail here.
  ASSERT_EQ(Shares().size(), 1u);
  EXPECT_EQ(Shares()[0].call, "ShareText") << "a text share has no file";
  EXPECT_EQ(recorded::Args(Shares()[0].detail), (std::vector<std::string>{"Title", "Come and drink tea"}));
}

}  // namespace
