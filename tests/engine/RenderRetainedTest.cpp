#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/RetainedFrame.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

// A screen as the hall draws it: a still floor of boxes first, a customer that moves every frame in
// the middle, then a still panel with labels and a clipped list on top; step changes the top's
// last label (a clock ticking) when asked. midway runs between the customer and the panel.
void PaintHall(Painter& p, int frame, int clock, const std::function<void()>& midway = nullptr) {
  p.Clear(Color(0.95f, 0.92f, 0.85f, 1));
  for (int i = 0; i < 20; ++i) {
    const float x = static_cast<float>(i % 5) * 216.0f, y = static_cast<float>(i / 5) * 216.0f + 800.0f;
    p.FillRect({x, y, 216, 216}, i % 2 ? Color(0.7f, 0.6f, 0.5f, 1) : Color(0.6f, 0.5f, 0.45f, 1));
  }
  Sprite body;
  body.shape = Sprite::Shape::RoundedBox;
  body.cornerRadius = 20;
  body.color = Color(0.2f, 0.4f, 0.8f, 1);
  body.label = "";
  p.DrawSprite(body, {100.0f + static_cast<float>(frame) * 37.0f, 1000, 120, 200}, Color::white(),
               static_cast<float>(frame) * 5.0f);
  if (midway) midway();
  TextStyle style;
  style.fontSize = 40;
  style.color = Color(0.1f, 0.1f, 0.1f, 1);
  p.FillRect({40, 100, 1000, 500}, Color(1, 1, 1, 0.8f), 30);  // see-through panel
  p.PushClip({60, 120, 960, 300});
  for (int i = 0; i < 10; ++i) {
    p.DrawText(TextLayout::Layout("차 " + std::to_string(i), style, {300, 60}),
               {80.0f + static_cast<float>(i % 3) * 320.0f, 130.0f + static_cast<float>(i / 3) * 70.0f}, style);
  }
  p.PopClip();
  p.DrawText(TextLayout::Layout("시계 " + std::to_string(clock), style, {400, 60}), {80, 480}, style);
}

struct Pixels {
  int w = 0, h = 0;
  std::vector<uint32_t> argb;
  int MostApart(const Pixels& o) const {
    int most = 0;
    for (size_t i = 0; i < argb.size() && i < o.argb.size(); ++i) {
      for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>((argb[i] >> shift) & 0xff), b = static_cast<int>((o.argb[i] >> shift) & 0xff);
        most = std::max(most, std::abs(a - b));
      }
    }
    return most;
  }
};

// A hidden window's GL renderer, the window's renderer without a display (SDL's off-screen driver).
class GlWindow {
 public:
  GlWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window_ = SDL_CreateWindow("retained", 0, 0, 270, 480, SDL_WINDOW_HIDDEN);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_) SDL_RenderSetLogicalSize(renderer_, 1080, 1920);
  }
  ~GlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Renderer* renderer() const { return renderer_; }
  Pixels Read() const {
    Pixels p;
    SDL_GetRendererOutputSize(renderer_, &p.w, &p.h);
    p.argb.resize(static_cast<size_t>(p.w) * static_cast<size_t>(p.h));
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, p.argb.data(), p.w * 4);
    return p;
  }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace

// Frame after frame the kept pictures of the still head and top must give the picture the frame
// would have drawn afresh, and a change in either must show at once.
TEST(RenderRetainedTest, KeptStillPartsDrawTheSamePictureAsDrawingAfresh) {
#if defined(__SANITIZE_ADDRESS__)
  // The software GL driver leaves allocations of its own at exit, which the leak checker reports; the
  // plain build runs this test.
  GTEST_SKIP() << "the GL driver's own allocations fail the leak check";
#endif
  GlWindow gl;
  if (!gl.renderer()) GTEST_SKIP() << "no GL renderer without a display here";
  SdlPainter kept(gl.renderer(), 1920.0f, true);
  int clock = 0;
  long steadyCalls = 0;
  for (int frame = 0; frame < 10; ++frame) {
    SCOPED_TRACE(frame);
    if (frame == 6) clock = 1;  // the top changes
    PaintHall(kept, frame, clock);
    kept.Flush();
    const long calls = kept.TakeDrawCalls();
    if (frame == 5) steadyCalls = calls;
    const Pixels shown = gl.Read();

    SdlPainter fresh(gl.renderer(), 1920.0f, true);
    PaintHall(fresh, frame, clock);
    fresh.Flush();
    EXPECT_LE(gl.Read().MostApart(shown), 3);
  }
  // Steady: the head's picture, the moving customer, the top's picture.
  EXPECT_GT(steadyCalls, 0);
  EXPECT_LE(steadyCalls, 3);
}

// The software renderer cannot lay a see-through picture over the screen, so only the head is kept;
// a read mid-frame draws the frame as it is, and the next frames keep again.
TEST(RenderRetainedTest, SoftwareRendererKeepsTheHeadAndAMidFrameReadDrawsAsItIs) {
  OffscreenTarget kept(270, 480, true);
  ASSERT_TRUE(kept.ok());
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE(frame);
    // Frame 5 is read half drawn.
    PaintHall(kept.painter(), frame, 0, [&] {
      if (frame == 5) (void)kept.PixelAt(1, 1);
    });
    OffscreenTarget fresh(270, 480, true);
    PaintHall(fresh.painter(), frame, 0);
    int most = 0;
    for (int y = 0; y < 480; y += 3) {
      for (int x = 0; x < 270; x += 3) {
        const Color a = kept.PixelAt(x, y), b = fresh.PixelAt(x, y);
        most = std::max({most, static_cast<int>(std::lround(std::fabs(a.r - b.r) * 255)),
                         static_cast<int>(std::lround(std::fabs(a.g - b.g) * 255)),
                         static_cast<int>(std::lround(std::fabs(a.b - b.b) * 255))});
      }
    }
    EXPECT_LE(most, 3);
  }
}
