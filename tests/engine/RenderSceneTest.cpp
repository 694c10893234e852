/*
 * Checks the order in which drawables reach the painter and the PNG files that captures of the
 * scene leave on disk. Each test builds a small scene of squares, renders or captures it, then
 * compares the names recorded in g_drawn, or the size, pixels or bytes of the written file. The
 * sorting layers, the list of names and the switch for writing in the background are static state,
 * so the cases set them up and put them back around their own work.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Painter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/WorldDrawable.h"
#include "engine/world/Camera.h"

using namespace engine;

namespace {

// Names in the order their Draw ran. SetUp empties it, or names from an earlier case in the same
// process would stay in front.
std::vector<std::string> g_drawn;

// Records its turn and paints a square at a fixed screen place.
class Square : public WorldDrawable {
 public:
  Square(std::string layer, int order, Rect where = {}, Color colour = Color::white())
      : where_(where), colour_(colour) {
    sortingLayerName = std::move(layer);
    sortingOrder = order;
  }
  void Draw(Painter& painter, const Camera&) override {
    g_drawn.push_back(name());
    // The default Rect has no width, so a square added only to test the order records its name and
    // paints nothing.
    if (where_.width > 0) painter.FillRect(where_, colour_);
  }

 private:
  Rect where_;
  Color colour_;
};

class RenderSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_drawn.clear();
    SortingLayers::Set({"Background", "Default", "Front"});
    camera_ = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera_->gameObject()->setTag("MainCamera");
    // One folder per test process: CTest runs the cases side by side.
    dir_ = std::filesystem::temp_directory_path() / ("render_scene_test-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left. The folder is not made again
    // here, so a capture has to create the folders on its path.
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override {
    SortingLayers::Reset();
    std::filesystem::remove_all(dir_);
  }
  void Add(const std::string& name, const std::string& layer, int order, Rect where = {}, Color c = Color::white()) {
    GameObject::Create(name)->AddComponent<Square>(layer, order, where, c);
  }

  Engine engine_;
  // Not owned here. The case without a camera destroys its object, so TearDown must not use this
  // pointer.
  Camera* camera_ = nullptr;
  std::filesystem::path dir_;
};

}  // namespace

TEST_F(RenderSceneTest, DrawsByLayerThenOrderThenSceneOrder) {
  Add("front", "Front", -5);
  Add("default2", "Default", 2);
  Add("unknownLayer", "NoSuchLayer", 1);  // counts as Default
  Add("back", "Background", 100);
  Add("default1a", "Default", 1);
  // Both sit in Front at order 0, after "front" at -5, so either would show up at the end of the
  // list if it were drawn.
  GameObject::Create("hidden")->AddComponent<Square>("Front", 0)->gameObject()->SetActive(false);
  GameObject::Create("off")->AddComponent<Square>("Front", 0)->setEnabled(false);
  OffscreenTarget target(108, 192);
  SceneRenderer::Render(target.painter());
  // The layer outranks the order: "back" comes first despite its 100 and "front" last despite its
  // -5. Within Default the two squares at order 1 keep the order they were added in, and
  // "default2" follows them though it was added earlier.
  EXPECT_EQ(g_drawn, (std::vector<std::string>{"back", "unknownLayer", "default1a", "default2", "front"}));
}

TEST_F(RenderSceneTest, NoCameraMeansNoWorldButStillAPicture) {
  Add("a", "Default", 0);
  GameObject::DestroyImmediate(camera_->gameObject());
  OffscreenTarget target(108, 192);
  SceneRenderer::Render(target.painter());
  EXPECT_TRUE(g_drawn.empty());
}

TEST_F(RenderSceneTest, ScreenshotIsFullSizeWithBackgroundAndDrawables) {
  camera_->backgroundColor = Color(1, 0, 0, 1);
  Add("square", "Default", 0, {100, 100, 200, 200}, Color(0, 0, 1, 1));
  std::string path = (dir_ / "shots" / "frame.png").string();
  ASSERT_TRUE(Screenshot::Capture(path));
  auto size = OffscreenTarget::ReadPngSize(path);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(*size, std::make_pair(1080, 1920));
  // The square covers 100 to 300 both ways, so (500, 1500) shows the camera's background and (200,
  // 200) the square's middle.
  EXPECT_EQ(OffscreenTarget::ReadPngPixel(path, 500, 1500), Color(1, 0, 0, 1));
  EXPECT_EQ(OffscreenTarget::ReadPngPixel(path, 200, 200), Color(0, 0, 1, 1));

  std::string small = (dir_ / "small.png").string();
  ASSERT_TRUE(Screenshot::Capture(small, 540, 960));
  EXPECT_EQ(OffscreenTarget::ReadPngSize(small), std::make_pair(540, 960));
  // At half size the square covers 50 to 150, so (100, 100) is its middle.
  EXPECT_EQ(OffscreenTarget::ReadPngPixel(small, 100, 100), Color(0, 0, 1, 1));
}

// The world's picture written on a worker (as a window does) is the very file written at once: both
// screen-wide parts side by side; a size that cannot be drawn gives no future.
TEST_F(RenderSceneTest, WorldCaptureWrittenOnAWorkerIsTheFileWrittenAtOnce) {
  Add("square", "Default", 0, {100, 100, 200, 200}, Color(0, 0, 1, 1));
  auto bytes = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  std::vector<std::string> files;
  for (const bool background : {false, true}) {
    SCOPED_TRACE(background ? "on a worker" : "at once");
    Screenshot::SetWriteInBackground(background);
    const std::string path = (dir_ / (background ? "later.png" : "now.png")).string();
    // 1500 is wider than one 1080 screen and narrower than two, so the picture needs both parts.
    std::future<bool> written = Screenshot::CaptureWorldLater(path, *camera_, 1500, 300);
    ASSERT_TRUE(written.valid());
    // get() waits for the write to end; only then may the file be read.
    EXPECT_TRUE(written.get());
    EXPECT_EQ(OffscreenTarget::ReadPngSize(path), std::make_pair(1500, 300));
    EXPECT_FALSE(Screenshot::CaptureWorldLater((dir_ / "none.png").string(), *camera_, 0, 300).valid());
    files.push_back(bytes(path));
  }
  Screenshot::SetWriteInBackground(false);
  // A file that cannot be opened reads as an empty string, and two of those would compare equal.
  EXPECT_FALSE(files[0].empty());
  EXPECT_EQ(files[0], files[1]);
}

// Drawn a band of a part a call where writing is in the background (a window's frames), at once
// elsewhere: the file is the same either way, to the pixel, and a finished picture lets the next one
// start afresh.
TEST_F(RenderSceneTest, WorldPictureDrawnAPartACallIsThePictureDrawnAtOnce) {
  Add("square", "Default", 0, {100, 100, 200, 200}, Color(0, 0, 1, 1));
  // Starts at 1300, past the first 1080, so the second part has something of its own to compare.
  Add("far", "Default", 0, {1300, 100, 150, 150}, Color(1, 0, 0, 1));
  auto bytes = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string whole = (dir_ / "whole.png").string();
  ASSERT_TRUE(Screenshot::CaptureWorldLater(whole, *camera_, 2100, 300).get());
  std::vector<int> spread;
  // The second background round shows whether anything of the first picture is left over.
  for (const bool background : {false, true, true}) {
    SCOPED_TRACE(background ? "a piece a call" : "at once");
    Screenshot::SetWriteInBackground(background);
    // Starts at 1 because the loop's condition draws before the count goes up: false, false, true
    // gives 3. The limit of 64 ends the loop if the picture never finishes, and the check below
    // then fails.
    int calls = 1;
    while (!Screenshot::DrawWorldPart(*camera_, 2100, 300) && calls < 64) ++calls;
    if (background) {
      EXPECT_GE(calls, 4) << "both parts, each in pieces";
      EXPECT_LT(calls, 64);
      spread.push_back(calls);
    } else {
      EXPECT_EQ(calls, 1);
    }
    const std::string path = (dir_ / "parts.png").string();
    // Takes neither camera nor size: it writes the parts drawn by the loop above, which must
    // therefore have finished.
    std::future<bool> written = Screenshot::WriteWorldLater(path);
    ASSERT_TRUE(written.valid());
    EXPECT_TRUE(written.get());
    EXPECT_EQ(bytes(path), bytes(whole));
    EXPECT_FALSE(Screenshot::WriteWorldLater(path).valid()) << "the parts are written once";
  }
  Screenshot::SetWriteInBackground(false);
  // Pieces kept from the first picture would let the second finish in fewer calls.
  EXPECT_EQ(spread[0], spread[1]) << "the second picture started afresh";
}

TEST_F(RenderSceneTest, RegionCaptureHoldsThatPartOfTheScreen) {
  camera_->backgroundColor = Color(0, 0, 0, 1);
  Add("square", "Default", 0, {100, 100, 200, 200}, Color(0, 1, 0, 1));
  std::string path = (dir_ / "part.png").string();
  // Covers 150 to 450 across and 150 to 250 down. Pixel (10, 10) is thus screen (160, 160), inside
  // the square, and (250, 10) is (400, 160), past its edge at 300.
  ASSERT_TRUE(Screenshot::CaptureRegion(path, {150, 150, 300, 100}));
  EXPECT_EQ(OffscreenTarget::ReadPngSize(path), std::make_pair(300, 100));
  EXPECT_EQ(OffscreenTarget::ReadPngPixel(path, 10, 10), Color(0, 1, 0, 1));    // inside the square
  EXPECT_EQ(OffscreenTarget::ReadPngPixel(path, 250, 10), Color(0, 0, 0, 1));   // beyond it
  // Begins at 2000, beyond the 1080 wide screen, so there is nothing to capture.
  EXPECT_FALSE(Screenshot::CaptureRegion((dir_ / "none.png").string(), {2000, 0, 10, 10}));
}
