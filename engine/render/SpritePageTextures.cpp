#include "engine/render/SpritePageTextures.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/SpritePages.h"

namespace engine {

namespace {

// A page not drawn for this many frames (about three seconds) gives its texture back: a screen closed,
// or a room of the strip passed on the way, holds no memory for long, and is read again off the main
// thread when it shows (a room's page is the size of the screen, so one kept for nothing is costly).
constexpr long kPageIdleFrames = 180;
constexpr long kPageSweepEvery = 60;
// A band of a large page: about a megabyte and a half of rows, so a frame's budget makes two.
constexpr size_t kBandBytes = 1536 * 1024;
constexpr int kBandRowStep = 64;

}  // namespace

void PageTexture::Destroy() {
  for (Band& b : bands) SDL_DestroyTexture(b.texture);
  bands.clear();
}

SpritePageTextures::SpritePageTextures(SDL_Renderer* renderer, std::function<void()> beforeDestroying)
    : renderer_(renderer), beforeDestroying_(std::move(beforeDestroying)) {}

SpritePageTextures::~SpritePageTextures() {
  for (auto& [file, page] : pages_) {
    if (!page.complete) SpritePages::Release(file);
    page.Destroy();
  }
}

bool SpritePageTextures::NextFrame() {
  uploadedThisFrame_ = 0;
  waited_ = false;
  if (++frameNumber_ % kPageSweepEvery != 0) return false;
  bool sent = false;
  for (auto it = pages_.begin(); it != pages_.end();) {
    if (frameNumber_ - it->second.lastDrawn <= kPageIdleFrames) {
      ++it;
      continue;
    }
    if (!sent) {
      if (beforeDestroying_) beforeDestroying_();
      sent = true;
    }
    if (!it->second.complete) SpritePages::Release(it->first);
    it->second.Destroy();
    it = pages_.erase(it);
  }
  return sent;
}

void SpritePageTextures::Clear() {
  if (beforeDestroying_) beforeDestroying_();
  for (auto& [file, page] : pages_) {
    if (!page.complete) SpritePages::Release(file);
    page.Destroy();
  }
  pages_.clear();
}

const PageTexture* SpritePageTextures::Find(const std::string& file, bool* waiting) {
  auto it = pages_.find(file);
  if (it == pages_.end()) {
    switch (SpritePages::Get(file)) {
      case SpritePages::State::Failed:
        return nullptr;
      case SpritePages::State::Ready:
        if (const SpritePages::Pixels* px = SpritePages::Ready(file)) {
          it = pages_.emplace(file, NewPage(px->width, px->height)).first;
          break;
        }
        [[fallthrough]];
      default:
        waited_ = true;
        if (waiting) *waiting = true;
        return nullptr;
    }
  }
  PageTexture& page = it->second;
  page.lastDrawn = frameNumber_;
  if (!page.complete && !MakeBands(file, page)) {
    waited_ = true;
    if (waiting) *waiting = true;
    return nullptr;
  }
  return page.texture() ? &page : nullptr;
}

// A page's texture entry from its decoded pixels' size, cut into bands when uploads are budgeted.
PageTexture SpritePageTextures::NewPage(int width, int height) const {
  PageTexture t;
  t.width = width;
  t.height = height;
  t.bandRows = height;
  if (uploadBudget_ > 0 && banded_) {
    const size_t rowBytes = static_cast<size_t>(std::max(1, width)) * 4;
    // Whole rasterizer tiles of rows: a software GL pads each texture's height to them, and bands of
    // other heights would each waste a strip of memory.
    const int rows = std::max(kBandRowStep, static_cast<int>(kBandBytes / rowBytes) / kBandRowStep * kBandRowStep);
    t.bandRows = std::clamp(rows, 1, std::max(1, height));
  }
  return t;
}

// Makes the page's next bands while the frame's budget lasts (always one when the frame has made none);
// true once every band is made, and the decoded pixels are then let go.
bool SpritePageTextures::MakeBands(const std::string& file, PageTexture& page) {
  const SpritePages::Pixels* px = SpritePages::Ready(file);
  if (!px || px->width != page.width || px->height != page.height) return false;
  const size_t rowBytes = static_cast<size_t>(page.width) * 4;
  for (int y = page.bands.empty() ? 0 : page.bands.back().y + page.bands.back().rows; y < page.height;) {
    const int rows = std::min(page.bandRows, page.height - y);
    const size_t bytes = rowBytes * static_cast<size_t>(rows);
    if (uploadBudget_ > 0 && uploadedThisFrame_ > 0 && uploadedThisFrame_ + bytes > uploadBudget_) return false;
    uploadedThisFrame_ += bytes;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, page.width, rows);
    if (!texture) {
      Log::Warning(std::string("Render: cannot make a texture of a sprite page: ") + SDL_GetError());
      page.Destroy();
      break;
    }
    SDL_UpdateTexture(texture, nullptr, px->rgba.data() + rowBytes * static_cast<size_t>(y), static_cast<int>(rowBytes));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    page.bands.push_back({texture, y, rows});
    y += rows;
  }
  page.complete = true;
  SpritePages::Release(file);
  return true;
}

}  // namespace engine
