#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Painter.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/SpritePages.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;
namespace fs = std::filesystem;

// A capture draws the pictures whose pages its own drawing asked for, even when they come in before
// the drawing ends: it waits for them and draws again rather than keep a picture with holes.
TEST(ScreenshotPagesTest, ACaptureShowsPicturesWhosePagesItsDrawingAskedFor) {
  Engine engine;
  const fs::path dir = fs::temp_directory_path() / ("teashop-shot-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string page = (dir / "page.png").string();
  {
    OffscreenTarget picture(90, 160);
    picture.painter().Clear(Color(0, 1, 0, 1));
    ASSERT_TRUE(picture.SavePng(page));
  }
  Screenshot::Release();
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "green";
  sprite->color = Color(1, 0, 0, 1);
  sprite->page = page;
  sprite->pageRect = Rect(20, 40, 40, 60);
  GameObject* canvas = Canvas::CreateRoot("Canvas");
  Image* image = UiBuilder::CreateImage(canvas, "Picture", sprite, {400, 400});
  ASSERT_NE(image, nullptr);
  const std::string shot = (dir / "shot.png").string();
  ASSERT_TRUE(Screenshot::Capture(shot));
  auto centre = OffscreenTarget::ReadPngPixel(shot, 540, 960);
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->g, 1.0f, 0.02f);
  EXPECT_NEAR(centre->r, 0.0f, 0.02f);
  Screenshot::Release();
  fs::remove_all(dir);
}
