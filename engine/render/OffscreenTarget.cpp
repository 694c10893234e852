/*
 * Draws on an SDL surface through a software renderer and turns the result into colours, PNG files
 * or joined pictures. Drawing waits in the painter and then in the renderer, so pixels are read
 * after both are flushed. Callers count rows from the bottom while surfaces store them from the
 * top. A save on a worker thread owns the surface it writes.
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/SdlPainter.h"

namespace engine {

namespace {
constexpr int kLogicalWidth = 1080;
constexpr int kLogicalHeight = 1920;

// Clear when outside the surface. In a surface 1920 high, yUp 0 reads row 1919.
Color ReadPixel(SDL_Surface* s, int x, int yUp) {
  if (x < 0 || yUp < 0 || x >= s->w || yUp >= s->h) return Color::clear();
  int row = s->h - 1 - yUp;
  Uint32 px = 0;
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + row * s->pitch + x * s->format->BytesPerPixel;
  std::memcpy(&px, p, s->format->BytesPerPixel);
  Uint8 r, g, b, a;
  SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

bool Write(SDL_Surface* surface, const std::string& path) {
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // An error here is not reported by itself: when the folder is absent the save below fails, and
  // that is logged.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    Log::Error("Render: cannot write " + path + ": " + SDL_GetError());
    return false;
  }
  return true;
}
}  // namespace

struct OffscreenTarget::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlPainter> painter;

  // What was drawn lands in the surface before it is read.
  void Flush() {
    // The painter goes first: what it hands over here may still be queued in the renderer until
    // the second flush.
    painter->Flush();
    SDL_RenderFlush(renderer);
  }
};

// A failure returns early with the painter unset, which is what ok() tests.
OffscreenTarget::OffscreenTarget(int width, int height, bool batched)
    : impl_(std::make_unique<Impl>()), width_(std::max(1, width)), height_(std::max(1, height)) {
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!impl_->surface) {
    Log::Error(std::string("Render: no off-screen surface: ") + SDL_GetError());
    return;
  }
  impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  if (!impl_->renderer) {
    Log::Error(std::string("Render: no software renderer: ") + SDL_GetError());
    return;
  }
  // SDL reads this hint when a texture is created, so it is set before the painter exists.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // A 540 x 1200 picture is scaled by 0.5, the smaller of 0.5 and 0.625, so the screen fills 540 x
  // 960 with bars of 120 above and below.
  if (width_ != kLogicalWidth || height_ != kLogicalHeight) {
    SDL_RenderSetLogicalSize(impl_->renderer, kLogicalWidth, kLogicalHeight);
  }
  SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
  SDL_RenderClear(impl_->renderer);
  impl_->painter = std::make_unique<SdlPainter>(impl_->renderer, static_cast<float>(kLogicalHeight), batched);
}

OffscreenTarget::~OffscreenTarget() {
  // Textures belong to the renderer and the renderer draws into the surface, so they go in that
  // order; the checks cover a constructor that stopped early.
  impl_->painter.reset();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
}

bool OffscreenTarget::ok() const { return impl_->painter != nullptr; }

Painter& OffscreenTarget::painter() { return *impl_->painter; }

Color OffscreenTarget::PixelAt(int x, int y) {
  if (!ok()) return Color::clear();
  impl_->Flush();
  return ReadPixel(impl_->surface, x, y);
}

bool OffscreenTarget::CopyFrom(OffscreenTarget& other) {
  if (!ok() || !other.ok() || other.width_ != width_ || other.height_ != height_) return false;
  // Both are flushed: the other's drawing must be in its pixels, and this target's waiting drawing
  // would otherwise land on top of the copy later.
  other.impl_->Flush();
  impl_->Flush();
  SDL_SetSurfaceBlendMode(other.impl_->surface, SDL_BLENDMODE_NONE);
  return SDL_BlitSurface(other.impl_->surface, nullptr, impl_->surface, nullptr) == 0;
}

void OffscreenTarget::ForgetImages() {
  if (impl_->painter) impl_->painter->ForgetImages();
}

void OffscreenTarget::SetUploadBudget(size_t bytesPerFrame) {
  if (impl_->painter) impl_->painter->SetUploadBudget(bytesPerFrame);
}

bool OffscreenTarget::AllDrawn() const { return impl_->painter && impl_->painter->AllDrawn(); }

bool OffscreenTarget::SavePng(const std::string& path) {
  if (!ok()) return false;
  impl_->Flush();
  return Write(impl_->surface, path);
}

bool OffscreenTarget::SavePngRegion(const std::string& path, const Rect& region) {
  if (!ok()) return false;
  impl_->Flush();
  int x0 = std::clamp(static_cast<int>(std::floor(region.x)), 0, width_);
  int x1 = std::clamp(static_cast<int>(std::ceil(region.xMax())), 0, width_);
  // The region's top edge gives the first row: at height 1920, y 100 and yMax 150 give rows 1770
  // up to 1820. Rounding outward keeps partly covered pixels on both axes.
  int y0 = std::clamp(static_cast<int>(std::floor(height_ - region.yMax())), 0, height_);
  int y1 = std::clamp(static_cast<int>(std::ceil(height_ - region.y)), 0, height_);
  if (x1 <= x0 || y1 <= y0) {
    Log::Error("Render: empty region for " + path);
    return false;
  }
  impl_->Flush();
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, x1 - x0, y1 - y0, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!part) return false;
  SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
  SDL_SetSurfaceBlendMode(impl_->surface, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(impl_->surface, &src, part, nullptr);
  bool ok = Write(part, path);
  SDL_FreeSurface(part);
  return ok;
}

// Tiles are aligned at the top, and the new surface starts zeroed, so the space under a shorter
// one stays transparent. Tiles of 1080 x 1920 and 540 x 960 give 1620 x 1920, the second at x
// 1080. An empty list gives null.
SDL_Surface* OffscreenTarget::SideBySide(const std::vector<OffscreenTarget*>& tiles) {
  int width = 0, height = 0;
  for (OffscreenTarget* t : tiles) {
    if (!t || !t->ok()) return nullptr;
    t->impl_->Flush();
    width += t->width_;
    height = std::max(height, t->height_);
  }
  if (width == 0) return nullptr;
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!whole) return nullptr;
  int x = 0;
  for (OffscreenTarget* t : tiles) {
    SDL_RenderFlush(t->impl_->renderer);
    SDL_SetSurfaceBlendMode(t->impl_->surface, SDL_BLENDMODE_NONE);
    SDL_Rect to{x, 0, t->width_, t->height_};
    SDL_BlitSurface(t->impl_->surface, nullptr, whole, &to);
    x += t->width_;
  }
  return whole;
}

bool OffscreenTarget::SavePngSideBySide(const std::string& path, const std::vector<OffscreenTarget*>& tiles) {
  SDL_Surface* whole = SideBySide(tiles);
  if (!whole) return false;
  bool ok = Write(whole, path);
  SDL_FreeSurface(whole);
  return ok;
}

std::future<bool> OffscreenTarget::SavePngSideBySideLater(const std::string& path,
                                                          const std::vector<OffscreenTarget*>& tiles) {
  // Joined on the calling thread, so the tiles may be drawn on again once this returns. The future
  // comes from std::async, so destroying it waits for the write.
  SDL_Surface* whole = SideBySide(tiles);
  if (!whole) return {};
  // The surface is the worker's alone from here: plain pixels, no renderer.
  return std::async(std::launch::async, [whole, path] {
    const bool ok = Write(whole, path);
    SDL_FreeSurface(whole);
    // SDL keeps an error buffer per thread that calls it; the writer frees its own before it ends.
    SDL_TLSCleanup();
    return ok;
  });
}

std::future<bool> OffscreenTarget::SavePngSideBySideLater(const std::string& path,
                                                          std::vector<std::unique_ptr<OffscreenTarget>> tiles,
                                                          std::unique_ptr<OffscreenTarget> spent) {
  // Software renderers and their pixels, no window's: the worker may draw from and free them.
  return std::async(std::launch::async, [tiles = std::move(tiles), spent = std::move(spent), path]() mutable {
    std::vector<OffscreenTarget*> pictures;
    for (const auto& t : tiles) pictures.push_back(t.get());
    SDL_Surface* whole = SideBySide(pictures);
    const bool ok = whole && Write(whole, path);
    SDL_FreeSurface(whole);
    // The targets are destroyed here on the worker, before the cleanup, which follows this
    // thread's last other SDL calls.
    tiles.clear();
    spent.reset();
    SDL_TLSCleanup();
    return ok;
  });
}

std::optional<std::pair<int, int>> OffscreenTarget::ReadPngSize(const std::string& path) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return std::nullopt;
  std::pair<int, int> size{s->w, s->h};
  SDL_FreeSurface(s);
  return size;
}

// Nothing is returned both for a file that cannot be read and for a point outside the picture.
std::optional<Color> OffscreenTarget::ReadPngPixel(const std::string& path, int x, int y) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return std::nullopt;
  std::optional<Color> c;
  if (x >= 0 && y >= 0 && x < s->w && y < s->h) {
    SDL_LockSurface(s);
    c = ReadPixel(s, x, y);
    SDL_UnlockSurface(s);
  }
  SDL_FreeSurface(s);
  return c;
}

}  // namespace engine
