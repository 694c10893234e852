/*
 * Checks how pictures are found, read, shared and dropped, using real files that the fixture
 * writes before each test and removes after it. A path with or without its extension, an absolute
 * path and a read ahead of time all have to end in the same Texture2D object, so the tests compare
 * pointers as well as pixels. The resources folder must be set before the first load by a relative
 * path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Painter.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture2D.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A resources folder with one 90 x 160 picture: red in its lower half, blue above.
class Texture2DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep folders apart when test processes run side by side.
    dir_ = fs::temp_directory_path() / ("teashop-tex-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "Tex" / "Map");
    OffscreenTarget picture(90, 160);
    picture.painter().Clear(Color(0, 0, 1, 1));
    // The painter's units are 12 to a pixel here (1080 across for 90 pixels), so a height of 960
    // fills rows 0 to 79.
    picture.painter().FillRect({0, 0, 1080, 960}, Color(1, 0, 0, 1));
    ASSERT_TRUE(picture.SavePng((dir_ / "Tex" / "Map" / "mask.png").string()));
    std::ofstream(dir_ / "Tex" / "notes.png") << "not a picture";
    Resources::setResourcesDir(dir_.string());
  }
  void TearDown() override { fs::remove_all(dir_); }

  Engine engine_;
  fs::path dir_;
};

// Pictures read ahead on a worker are what Load answers, once, with the same pixels; a missing path or one
// that is not a picture is passed over as Load passes over it, and asking again reads nothing twice.
TEST_F(Texture2DTest, PicturesReadAheadAreTakenByLoadWithTheirPixels) {
  // One picture is named twice, with and without its extension, around two names that yield
  // nothing; the next call asks for it again while it may still be being read.
  Texture2D::LoadAhead({"Tex/Map/mask", "Tex/none", "Tex/notes", "Tex/Map/mask.png"});
  Texture2D::LoadAhead({"Tex/Map/mask"});
  auto texture = Texture2D::Load("Tex/Map/mask");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 90);
  EXPECT_EQ(texture->height(), 160);
  EXPECT_EQ(texture->GetPixel(0, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(texture->GetPixel(0, 159), Color(0, 0, 1, 1));
  EXPECT_EQ(Texture2D::Load("Tex/Map/mask.png"), texture);
  Texture2D::LoadAhead({"Tex/Map/mask"});
  EXPECT_EQ(Texture2D::Load("Tex/Map/mask"), texture);
  EXPECT_EQ(Texture2D::Load("Tex/notes"), nullptr);
  EXPECT_EQ(Texture2D::Load("Tex/none"), nullptr);
}

TEST_F(Texture2DTest, LoadsByResourcesPathAndCountsRowsFromTheBottom) {
  auto texture = Texture2D::Load("Tex/Map/mask");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 90);
  EXPECT_EQ(texture->height(), 160);
  EXPECT_EQ(texture->name(), "mask");
  EXPECT_EQ(Texture2D::Load("Tex/Map/mask.png"), texture);  // read once
  EXPECT_EQ(Resources::LoadTexture((dir_ / "Tex/Map/mask.png").string()), texture);

  struct Case {
    int x, y;
    Color expected;
  };
  const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
  // Row 79 is the last red one and row 80 the first blue. Coordinates outside take the colour of
  // the nearest edge pixel: (200, 500) answers as (89, 159) does.
  for (const Case& c : {Case{0, 0, red}, Case{89, 79, red}, Case{45, 80, blue}, Case{0, 159, blue},
                        Case{-5, -5, red}, Case{200, 500, blue}}) {
    EXPECT_EQ(texture->GetPixel(c.x, c.y), c.expected) << c.x << "," << c.y;
  }
}

TEST_F(Texture2DTest, MissingOrBrokenFileGivesNoneAndALogLine) {
  // Lines left by earlier loads could satisfy the checks below on their own.
  Log::ClearRecent();
  EXPECT_EQ(Texture2D::Load("Tex/Map/nothing"), nullptr);
  EXPECT_TRUE(Log::Contains("Texture2D: no picture at Tex/Map/nothing"));
  EXPECT_EQ(Resources::LoadTexture("Tex/notes"), nullptr);
  EXPECT_TRUE(Log::Contains("Texture2D: cannot read"));
}

TEST_F(Texture2DTest, UnloadUnusedAssetsIsDoneAtOnceAndKeepsWhatIsHeld) {
  auto held = Texture2D::Load("Tex/Map/mask");
  // The weak pointer watches the picture without keeping it alive, so held is the test's only
  // strong reference.
  std::weak_ptr<const Texture2D> dropped = Texture2D::Load((dir_ / "Tex/Map/mask.png").string());
  ASSERT_EQ(dropped.lock(), held);  // one picture, held here

  auto op = Resources::UnloadUnusedAssets();
  ASSERT_NE(op, nullptr);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(Texture2D::Load("Tex/Map/mask"), held);

  held.reset();
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(dropped.expired());
  auto again = Texture2D::Load("Tex/Map/mask");  // read afresh
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetPixel(0, 0), Color(1, 0, 0, 1));
}

}  // namespace
