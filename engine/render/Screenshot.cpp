#include "engine/render/Screenshot.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/DrawBounds.h"
#include "engine/render/Painter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlPainter.h"
#include "engine/resources/SpritePages.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

namespace engine {

namespace {

constexpr int kScreenWidth = 1080;
constexpr int kLogicalHeightPoints = 1920;
constexpr int kPageWaitMs = 5000;

bool& BackgroundWrites() {
  static bool background = false;
  return background;
}

// The target of the last capture size, kept so pictures and text runs are not made again each time.
std::unique_ptr<OffscreenTarget>& Shared() {
  static std::unique_ptr<OffscreenTarget> target;
  return target;
}

OffscreenTarget* Draw(int w, int h) {
  auto& t = Shared();
  if (!t || t->width() != w || t->height() != h) t = std::make_unique<OffscreenTarget>(w, h);
  if (!t->ok()) return nullptr;
  const long missed = SpritePages::missedCount();
  SceneRenderer::Render(t->painter());
  // A capture is taken on purpose and kept: it waits for the sprite pages its drawing found still
  // being read (however quickly they came in), where a frame would draw them a frame later.
  if (SpritePages::missedCount() != missed && SpritePages::WaitIdle(kPageWaitMs)) SceneRenderer::Render(t->painter());
  return t.get();
}

}  // namespace

bool Screenshot::Capture(const std::string& pngPath, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  OffscreenTarget* t = Draw(width, height);
  if (!t || !t->SavePng(pngPath)) return false;
  Log::Info("Screenshot: wrote " + pngPath);
  return true;
}

bool Screenshot::CaptureRegion(const std::string& pngPath, const Rect& region) {
  OffscreenTarget* t = Draw(1080, 1920);
  if (!t || !t->SavePngRegion(pngPath, region)) return false;
  Log::Info("Screenshot: wrote " + pngPath);
  return true;
}

namespace {

// Kept between captures, so a capture makes no surfaces or renderers: the one that draws every part
// (its painter makes each page's texture once for all the parts) and one holding each part's picture.
struct WorldTargets {
  std::unique_ptr<OffscreenTarget> drawing;
  std::vector<std::unique_ptr<OffscreenTarget>> parts;
  // A picture drawn a part a call: the next part, and the parts done (all of them once finished).
  int nextPart = 0;
  std::vector<OffscreenTarget*> drawn;
  // Pages made ready a part a call: the next part, and whether this round's parts drew everything.
  int preparePart = 0;
  bool prepareClean = true;
};
WorldTargets& KeptWorld() {
  static WorldTargets kept;
  return kept;
}

OffscreenTarget* Sized(std::unique_ptr<OffscreenTarget>& t, int w, int h) {
  if (!t || t->width() != w || t->height() != h) t = std::make_unique<OffscreenTarget>(w, h);
  return t->ok() ? t.get() : nullptr;
}

// Draws nothing: each sprite drawn on it has its page read and made on the painter it stands for, so a
// capture's pages are made ready over frames without the cost of drawing the world each time.
class PageWarmer : public Painter {
 public:
  explicit PageWarmer(SdlPainter& painter) : painter_(painter) {}
  void FillRect(const Rect&, const Color&, float) override {}
  void StrokeRect(const Rect&, const Color&, float) override {}
  void FillCircle(Vector2, float, const Color&) override {}
  void DrawSprite(const Sprite& s, const Rect& r, const Color&, float degrees, const SpriteDrawOptions&) override {
    painter_.MakeReady(s, DrawBounds::Rotated(DrawBounds::Normalized(r), degrees));
  }
  void DrawRadial(const Sprite& s, const Rect& r, const Color&, float) override { painter_.MakeReady(s, r); }
  void DrawText(const TextLayoutResult&, Vector2, const TextStyle&, float, float, Vector2) override {}
  void PushClip(const Rect&) override {}
  void PopClip() override {}
  void Clear(const Color& c) override { painter_.Clear(c); }
  void DrawSpriteRegion(const Sprite& s, const Rect& r, const Rect&, const Color&) override {
    painter_.MakeReady(s, DrawBounds::Normalized(r));
  }
  void DrawSpriteSliced(const Sprite& s, const Rect& r, const Color&, float) override { painter_.MakeReady(s, r); }

 private:
  SdlPainter& painter_;
};

// Draws a band of the picture: the clear fills the band alone and every draw is kept to it, so a
// picture is drawn a band a frame, each frame's rasterizing a part of the whole. A draw that cannot
// reach the band is not passed on: the software renderer's set-up of each copy costs as much as a
// small picture's pixels, and a hall holds hundreds of them.
class BandPainter : public Painter {
 public:
  BandPainter(Painter& painter, const Rect& band, bool first) : painter_(painter), band_(band), first_(first) {}
  ~BandPainter() override {
    for (; pushed_ > 0; --pushed_) painter_.PopClip();
  }
  void FillRect(const Rect& r, const Color& c, float radius) override {
    if (Reaches(DrawBounds::Normalized(r))) painter_.FillRect(r, c, radius);
  }
  void StrokeRect(const Rect& r, const Color& c, float width) override {
    if (Reaches(DrawBounds::Normalized(r))) painter_.StrokeRect(r, c, width);
  }
  void FillCircle(Vector2 centre, float radius, const Color& c) override {
    if (Reaches(Rect(centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius))) painter_.FillCircle(centre, radius, c);
  }
  void DrawSprite(const Sprite& s, const Rect& r, const Color& tint, float degrees, const SpriteDrawOptions& o) override {
    if (Reaches(DrawBounds::Rotated(DrawBounds::Normalized(r), degrees))) painter_.DrawSprite(s, r, tint, degrees, o);
  }
  void DrawRadial(const Sprite& s, const Rect& r, const Color& tint, float fill) override {
    if (Reaches(DrawBounds::Normalized(r))) painter_.DrawRadial(s, r, tint, fill);
  }
  void DrawText(const TextLayoutResult& t, Vector2 origin, const TextStyle& style, float alpha, float degrees,
                Vector2 pivot) override {
    const float outline = style.outline ? style.outlineWidth : 0.0f;
    if (Reaches(DrawBounds::Text(t, origin, outline, degrees, pivot))) painter_.DrawText(t, origin, style, alpha, degrees, pivot);
  }
  void PushClip(const Rect& r) override { painter_.PushClip(r); }
  void PopClip() override { painter_.PopClip(); }
  void Clear(const Color& c) override {
    // The first band starts the picture whole; the others leave what the bands before drew.
    if (first_) painter_.Clear(c);
    painter_.PushClip(band_);
    ++pushed_;
    if (!first_) painter_.FillRect(Rect(0, 0, kScreenWidth, kLogicalHeight), c);
  }
  void DrawSpriteRegion(const Sprite& s, const Rect& r, const Rect& uv, const Color& tint) override {
    if (Reaches(DrawBounds::Normalized(r))) painter_.DrawSpriteRegion(s, r, uv, tint);
  }
  void DrawSpriteSliced(const Sprite& s, const Rect& r, const Color& tint, float insetScale) override {
    if (Reaches(DrawBounds::Normalized(r))) painter_.DrawSpriteSliced(s, r, tint, insetScale);
  }

 private:
  static constexpr float kLogicalHeight = 1920.0f;
  // A margin of a pixel or so: the band's edges fall between output pixels, and a draw touching one still
  // colours the pixel it shares.
  bool Reaches(const Rect& box) const {
    return DrawBounds::Reaches(box, Rect(band_.x, band_.y - 2.0f, band_.width, band_.height + 4.0f));
  }
  Painter& painter_;
  Rect band_;
  bool first_;
  int pushed_ = 0;
};

// A part of the world picture is drawn in this many bands, a band a call, where it is drawn over frames:
// a band is a walk of the whole world and the rasterizing of a twelfth of a screen.
constexpr int kBands = 12;

// The page textures a preparing call makes: a band of a large page, a millisecond or two of the main
// thread beside the walk of the world.
constexpr size_t kPreparedBytesPerCall = 3 << 19;

// The world in screen-wide parts side by side, centred on the camera, scale pixels a screen point; none
// when a part cannot be made. Preparing: drawn only to make textures, within the budget, answering in
// ready whether every part drew everything; the pictures are then not kept. With onlyPart, that part
// alone is drawn, and with onlyBand that band of it; the part is answered once its last band is drawn.
int PartsOf(int width) { return std::max(1, (width + kScreenWidth - 1) / kScreenWidth); }

// Part k's size in pixels.
std::pair<int, int> PartPixels(int k, int width, int height, float scale) {
  const int parts = PartsOf(width);
  const auto pixels = [scale](int points) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(points) * scale)));
  };
  return {pixels(k + 1 < parts ? kScreenWidth : width - kScreenWidth * (parts - 1)), pixels(height)};
}

// Makes one missing target of the picture (each a software renderer and its pixels, a few milliseconds
// of the main thread): false once none is missing.
bool MadeOneTarget(int width, int height, float scale) {
  WorldTargets& kept = KeptWorld();
  const int parts = PartsOf(width);
  kept.parts.resize(static_cast<size_t>(parts));
  const auto missing = [](const std::unique_ptr<OffscreenTarget>& t, std::pair<int, int> size) {
    return !t || t->width() != size.first || t->height() != size.second;
  };
  for (int k = 0; k <= parts; ++k) {
    std::unique_ptr<OffscreenTarget>& t = k == parts ? kept.drawing : kept.parts[static_cast<size_t>(k)];
    const std::pair<int, int> size = PartPixels(k == parts ? 0 : k, width, height, scale);
    if (!missing(t, size)) continue;
    Sized(t, size.first, size.second);
    return true;
  }
  return false;
}

std::vector<OffscreenTarget*> DrawWorld(Camera& camera, int width, int height, float scale, bool preparing = false,
                                        bool* ready = nullptr, int onlyPart = -1, int onlyBand = -1) {
  if (width <= 0 || height <= 0 || scale <= 0.0f) return {};
  const int parts = PartsOf(width);
  const float step = 2.0f * camera.halfWidth();
  const Vector3 home = camera.transform()->position();
  WorldTargets& kept = KeptWorld();
  kept.parts.resize(static_cast<size_t>(parts));
  std::vector<OffscreenTarget*> tiles;
  for (int k = 0; k < parts; ++k) {
    if (onlyPart >= 0 && k != onlyPart) continue;
    const auto [w, h] = PartPixels(k, width, height, scale);
    OffscreenTarget* drawing = Sized(kept.drawing, w, h);
    OffscreenTarget* part = Sized(kept.parts[static_cast<size_t>(k)], w, h);
    if (!drawing || !part) {
      camera.transform()->setPosition(home);
      return {};
    }
    camera.transform()->setPosition({home.x + (static_cast<float>(k) - static_cast<float>(parts - 1) / 2.0f) * step, home.y, home.z});
    drawing->SetUploadBudget(preparing ? kPreparedBytesPerCall : 0);
    if (preparing) {
      if (auto* sdl = dynamic_cast<SdlPainter*>(&drawing->painter())) {
        PageWarmer warmer(*sdl);
        SceneRenderer::RenderWorld(warmer, camera);
      }
      if (ready && !drawing->AllDrawn()) *ready = false;
      continue;
    }
    const long missed = SpritePages::missedCount();
    auto render = [&] {
      if (onlyBand < 0) return SceneRenderer::RenderWorld(drawing->painter(), camera);
      const float bandHeight = static_cast<float>(kLogicalHeightPoints) / kBands;
      BandPainter band(drawing->painter(), Rect(0, bandHeight * static_cast<float>(kBands - 1 - onlyBand), kScreenWidth, bandHeight),
                       onlyBand == 0);
      SceneRenderer::RenderWorld(band, camera);
    };
    render();
    if (SpritePages::missedCount() != missed && SpritePages::WaitIdle(kPageWaitMs)) render();
    if (onlyBand >= 0 && onlyBand + 1 < kBands) continue;
    part->CopyFrom(*drawing);
    tiles.push_back(part);
  }
  camera.transform()->setPosition(home);
  if (preparing) return {};
  // The pages' textures go with the capture: the window holds its own, and a picture is taken seldom.
  // Drawn a part at a time, they go with the drawing when the picture is written.
  if (onlyPart < 0) kept.drawing->ForgetImages();
  return tiles;
}

}  // namespace

bool Screenshot::CaptureWorld(const std::string& pngPath, Camera& camera, int width, int height, float scale) {
  const auto tiles = DrawWorld(camera, width, height, scale);
  if (tiles.empty() || !OffscreenTarget::SavePngSideBySide(pngPath, tiles)) return false;
  Log::Info("Screenshot: wrote " + pngPath);
  return true;
}

std::future<bool> Screenshot::CaptureWorldLater(const std::string& pngPath, Camera& camera, int width, int height,
                                                float scale) {
  KeptWorld().drawn = DrawWorld(camera, width, height, scale);
  KeptWorld().nextPart = 0;
  return WriteWorldLater(pngPath);
}

void Screenshot::SetWriteInBackground(bool background) { BackgroundWrites() = background; }

bool Screenshot::DrawWorldPart(Camera& camera, int width, int height, float scale) {
  WorldTargets& kept = KeptWorld();
  if (!BackgroundWrites()) {
    kept.drawn = DrawWorld(camera, width, height, scale);
    kept.nextPart = 0;
    return true;
  }
  const int pieces = PartsOf(width) * kBands;
  if (kept.nextPart == 0 || kept.nextPart >= pieces) kept.drawn.clear(), kept.nextPart = 0;
  const int part = kept.nextPart / kBands, band = kept.nextPart % kBands;
  const auto tile = DrawWorld(camera, width, height, scale, false, nullptr, part, band);
  if (band + 1 == kBands) {
    if (tile.empty()) {
      // Nothing to draw with: the picture ends here, with nothing to write.
      kept.drawn.clear();
      kept.nextPart = 0;
      return true;
    }
    kept.drawn.push_back(tile.front());
  }
  if (++kept.nextPart < pieces) return false;
  kept.nextPart = 0;
  return true;
}

std::future<bool> Screenshot::WriteWorldLater(const std::string& pngPath) {
  WorldTargets& kept = KeptWorld();
  const std::vector<OffscreenTarget*> tiles = std::move(kept.drawn);
  kept.drawn.clear();
  if (tiles.empty()) return {};
  if (!BackgroundWrites()) {
    std::promise<bool> written;
    written.set_value(OffscreenTarget::SavePngSideBySide(pngPath, tiles));
    return written.get_future();
  }
  // The parts and the drawing go to the writer, which frees them with their textures (tens of
  // megabytes, milliseconds to free); the next picture makes its targets again, one a frame.
  std::vector<std::unique_ptr<OffscreenTarget>> owned;
  for (OffscreenTarget* tile : tiles) {
    for (auto& part : kept.parts) {
      if (part.get() == tile) owned.push_back(std::move(part));
    }
  }
  kept.parts.clear();
  if (owned.size() != tiles.size()) return {};
  return OffscreenTarget::SavePngSideBySideLater(pngPath, std::move(owned), std::move(kept.drawing));
}

bool Screenshot::PrepareWorld(Camera& camera, int width, int height, float scale) {
  // Headless and scripted runs take the picture at once, waiting for its pages, as they always did.
  if (!BackgroundWrites()) return true;
  if (width <= 0 || height <= 0 || scale <= 0.0f) return true;
  if (MadeOneTarget(width, height, scale)) return false;
  // A part a call, each within the budget: a round of them ready when none waited for a page.
  WorldTargets& kept = KeptWorld();
  const int parts = PartsOf(width);
  if (kept.preparePart >= parts) kept.preparePart = 0, kept.prepareClean = true;
  bool ready = true;
  DrawWorld(camera, width, height, scale, true, &ready, kept.preparePart);
  kept.prepareClean = kept.prepareClean && ready;
  if (++kept.preparePart < parts) return false;
  const bool all = kept.prepareClean;
  kept.preparePart = 0, kept.prepareClean = true;
  return all;
}

void Screenshot::Release() {
  Shared().reset();
  KeptWorld() = {};
}

}  // namespace engine
