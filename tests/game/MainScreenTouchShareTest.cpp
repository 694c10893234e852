// The touch effects' pool of five and the share button's capture: the picture's size by area and
// halls owned, the camera's place, the preview and what reaches the share sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "engine/core/Transform.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "game/core/SharingManager.h"
#include "game/mainscreen/UI_Main_Sharing.h"
#include "game/mainscreen/UI_TouchEffectManager.h"
#include "game/popup/PopupManager.h"
#include "tests/game/StoreFixture.h"

namespace {

using engine::GameObject;

class MainScreenTouchShareTest : public store_test::StoreFixture {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0f / 60.0f);
  }
};

TEST_F(MainScreenTouchShareTest, FiveEffectsPlayAtOnceAndAFreedOneIsReusedFirst) {
  GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
  game::UI_TouchEffectManager* touch = game::UI_TouchEffectManager::Layout(canvas);
  touch->m_time = 0.5f;
  Frames(1);
  ASSERT_EQ(touch->m_effectList.size(), 5u);
  EXPECT_EQ(touch->Playing(), 0);
  for (int i = 0; i < 6; ++i) touch->SpawnTouchEffect({100.0f * static_cast<float>(i), 300.0f});
  EXPECT_EQ(touch->Playing(), 5);
  // The sixth found no free effect: the fifth still stands where the fifth release was.
  EXPECT_FLOAT_EQ(touch->m_effectList[4]->transform()->position().x, 400.0f);
  Frames(40);  // past 0.5 s
  EXPECT_EQ(touch->Playing(), 0);
  touch->SpawnTouchEffect({700.0f, 800.0f});
  EXPECT_TRUE(touch->m_effectList[0]->activeSelf());
  EXPECT_FLOAT_EQ(touch->m_effectList[0]->transform()->position().x, 700.0f);
  EXPECT_EQ(touch->Playing(), 1);
  // Reusing makes nothing new.
  EXPECT_EQ(touch->transform()->childCount(), 6);  // the template and the pool
}

TEST_F(MainScreenTouchShareTest, ThePictureIsAScreenWideExceptAHallWithTheSecondHall) {
  struct Case {
    bool inHall;
    int addHall;
    int width;
  } cases[] = {{false, 0, 1080}, {false, 1, 1080}, {true, 0, 1080}, {true, 1, 2160}};
  for (const Case& c : cases) EXPECT_EQ(game::UI_Main_Sharing::CaptureWidth(c.inHall, c.addHall), c.width) << c.inHall << c.addHall;
}

TEST_F(MainScreenTouchShareTest, ACaptureShowsThePreviewAndSendingWritesTheSharedPicture) {
  engine::Camera::CreateMain();
  GameObject* cam = GameObject::Create("SharingCam");
  cam->setTag("SharingCam");
  cam->transform()->setPosition({3.0f, 0.0f, -10.0f});
  cam->AddComponent<engine::Camera>();
  GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
  game::PopupManager::Layout(canvas);
  GameObject* button = GameObject::Create("Share", canvas);
  game::UI_Main_Sharing* sharing = game::UI_Main_Sharing::Layout(button, canvas);
  Frames(1);
  ASSERT_NE(sharing->m_CamSharing.get(), nullptr);
  EXPECT_FALSE(cam->activeSelf());

  // Sharing before any capture only hides the preview.
  sharing->Send();
  Frames(2);
  EXPECT_EQ(engine::Recorder::Get().Count("LocalShareService", "ShareFile"), 0);

  // Away from the halls the camera renders from 0 and the picture is one screen wide.
  sharing->Sharing();
  Frames(3);
  EXPECT_TRUE(sharing->PreviewShown());
  EXPECT_FLOAT_EQ(cam->transform()->position().x, 0.0f);
  const std::string first = sharing->m_screenTex.path;
  EXPECT_EQ(engine::OffscreenTarget::ReadPngSize(first), (std::pair<int, int>{648, 1152}));
  EXPECT_EQ(engine::Recorder::Get().Count("ServerManager", "Analytics"), 1);

  // A second capture leaves only the second picture.
  sharing->Sharing();
  Frames(3);
  EXPECT_NE(sharing->m_screenTex.path, first);
  EXPECT_FALSE(std::filesystem::exists(first));

  sharing->Send();
  Frames(2);
  EXPECT_FALSE(sharing->PreviewShown());
  EXPECT_EQ(engine::OffscreenTarget::ReadPngSize(game::SharingManager::ShareImagePath()), (std::pair<int, int>{648, 1152}));
}

}  // namespace
