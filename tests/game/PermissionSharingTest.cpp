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

namespace fs = std::filesystem;
using game::PermissionManager;
using game::SharingManager;

namespace {

class PlatformServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/permission-XXXXXX";
    root_ = mkdtemp(tmpl);
    engine_.emplace();
    engine::Application::setPersistentDataPath((root_ / "data").string());
    permissions_ = std::make_shared<platform::LocalPermissionService>();
    platform::PermissionService::Install(permissions_);
    shares_ = std::make_shared<platform::LocalShareService>();
    platform::ShareService::Install(shares_);
    engine::Log::ClearRecent();
  }
  void TearDown() override {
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
};

TEST_F(PlatformServicesTest, TwoPressesInOneFrameStartOneCheck) {
  permissions_->Deny(PermissionManager::kReadStorage);
  PermissionManager* pm = PermissionManager::instance();
  pm->PressBtnCapture();
  pm->PressBtnCapture();
  EXPECT_TRUE(pm->onCheck);
  EXPECT_TRUE(permissions_->requests().empty()) << "the check waits for the end of the frame";
  Step();
  ASSERT_EQ(permissions_->requests().size(), 2u);
  EXPECT_EQ(permissions_->requests()[0], PermissionManager::kWriteStorage);
  EXPECT_EQ(permissions_->requests()[1], PermissionManager::kReadStorage);
  EXPECT_TRUE(pm->onCheck) << "it waits 0.2 s for the dialog";
  Step(20);
  EXPECT_FALSE(pm->onCheck);
  EXPECT_EQ(permissions_->requests().size(), 2u);
}

TEST_F(PlatformServicesTest, NothingIsAskedWhenBothAreGranted) {
  PermissionManager* pm = PermissionManager::instance();
  pm->PressBtnCapture();
  Step();
  EXPECT_FALSE(pm->onCheck);
  EXPECT_TRUE(permissions_->requests().empty());
  permissions_->Deny(PermissionManager::kWriteStorage);
  EXPECT_FALSE(pm->Is_Permission("android.permission.CAMERA"));
  EXPECT_FALSE(pm->Is_Permission(PermissionManager::kWriteStorage));
}

TEST_F(PlatformServicesTest, TheSettingsPageIsOpenedForThisPackage) {
  auto settings = std::make_shared<platform::LocalAppSettingsService>();
  platform::AppSettingsService::Install(settings);
  PermissionManager::instance()->OpenAppSetting();
  ASSERT_EQ(settings->opened().size(), 1u);
  const platform::SettingsRequest& r = settings->opened()[0];
  EXPECT_EQ(r.action, "android.settings.APPLICATION_DETAILS_SETTINGS");
  EXPECT_EQ(r.data.rfind("package:", 0), 0u);
  EXPECT_GT(r.data.size(), 8u);
  EXPECT_EQ(r.category, "android.intent.category.DEFAULT");
  EXPECT_EQ(r.flags, 0x10000000);
}

TEST_F(PlatformServicesTest, APictureShareWritesTheFileAndOffersItAFrameLater) {
  SharingManager* sharing = SharingManager::instance();
  sharing->shareImageWithText("Tea time", "My shop", engine::Rect{0.0f, 0.0f, 120.0f, 80.0f});
  const std::string path = SharingManager::ShareImagePath();
  EXPECT_EQ(fs::path(path).filename(), "ShareImage.png");
  ASSERT_TRUE(fs::exists(path));
  EXPECT_TRUE(shares_->shares().empty());
  Step();
  ASSERT_EQ(shares_->shares().size(), 1u);
  EXPECT_EQ(shares_->shares()[0].filePath, path);
  EXPECT_EQ(shares_->shares()[0].subject, "Tea time");
  EXPECT_EQ(shares_->shares()[0].text, "My shop");
  Step();
  EXPECT_TRUE(engine::Log::Contains("Share result: Shared, selected app: local"));

  // The second share replaces the picture: the sheet is offered the new one.
  sharing->shareImageWithText("Again", "Bigger", engine::Rect{0.0f, 0.0f, 300.0f, 200.0f});
  Step();
  ASSERT_EQ(shares_->shares().size(), 2u);
  EXPECT_EQ(shares_->shares()[1].filePath, path);
  auto picture = engine::Texture2D::Load(path);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 300);
}

TEST_F(PlatformServicesTest, ATextShareIsSentAtOnce) {
  SharingManager::instance()->shareText("Title", "Come and drink tea");
  ASSERT_EQ(shares_->shares().size(), 1u);
  EXPECT_TRUE(shares_->shares()[0].filePath.empty());
  EXPECT_EQ(shares_->shares()[0].subject, "Title");
  EXPECT_EQ(shares_->shares()[0].text, "Come and drink tea");
}

}  // namespace
