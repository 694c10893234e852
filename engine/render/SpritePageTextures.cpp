#include "engine/render/SpritePageTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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
// A page shown at up to this many output pixels to one of its own is made at half size: at half, a
// texel of the half page lands on about a pixel, as sharp as the whole page sampled there; a little
// over (a popup's bounce) still reads the same.
constexpr float kHalfSizeUpTo = 0.58f;
// A picture this many pixels across or down is large; a small one comes from a half page only where it
// shows exactly as from the whole one: at half, on whole pixels.
constexpr float kHalfSizeFrom = 512.0f;
constexpr float kExactlyHalf = 0.505f;
// A cut picture takes this many of its page's pixels round it, so a draw that samples past its edge
// reads there what it would read on the page.
constexpr int kCutBorder = 2;
// A page whose cut pictures would hold more than this share of its pixels is made whole instead.
constexpr size_t kCutShareOfPage = 2;  // a half
// A page's whole pixels are held this many frames after its last picture was cut from them.
constexpr long kCutPixelsFrames = 30;

}  // namespace

void PageTexture::Destroy() {
  for (Band& b : bands) SDL_DestroyTexture(b.texture);
  bands.clear();
}

SpritePageTextures::SpritePageTextures(SDL_Renderer* renderer, std::function<void()> beforeDestroying)
    : renderer_(renderer), beforeDestroying_(std::move(beforeDestroying)) {}

SpritePageTextures::~SpritePageTextures() {
  for (auto& [file, page] : pages_) Drop(file, page);
  for (auto& [file, page] : sharper_) Drop(file, page);
  bool sent = true;  // nothing draws any more
  DropCutOuts(true, sent);
}

void SpritePageTextures::Drop(const std::string& file, PageTexture& page) {
  if (!page.complete) SpritePages::Release(file, page.shrink);
  page.Destroy();
}

bool SpritePageTextures::NextFrame() {
  uploadedThisFrame_ = 0;
  waited_ = false;
  bool sent = false;
  const auto send = [&] {
    if (!sent && beforeDestroying_) beforeDestroying_();
    sent = true;
  };
  // A whole page made takes its half one's place between frames, so no draw queued reads the half.
  for (auto it = sharper_.begin(); it != sharper_.end();) {
    if (!it->second.complete) {
      ++it;
      continue;
    }
    send();
    PageTexture& half = pages_[it->first];
    Drop(it->first, half);
    half = std::move(it->second);
    it = sharper_.erase(it);
  }
  if (++frameNumber_ % kPageSweepEvery == 0) {
    for (auto* kept : {&pages_, &sharper_}) {
      for (auto it = kept->begin(); it != kept->end();) {
        if (frameNumber_ - it->second.lastDrawn <= kPageIdleFrames) {
          ++it;
          continue;
        }
        send();
        Drop(it->first, it->second);
        it = kept->erase(it);
      }
    }
  }
  DropCutOuts(false, sent);
  // What the textures held is free now, but kept by the allocator unless handed back.
  if (sent) SpritePages::GiveBackFreedMemory();
  return sent;
}

void SpritePageTextures::DropCutOuts(bool everything, bool& sent) {
  for (auto it = cutting_.begin(); it != cutting_.end();) {
    if (!everything && frameNumber_ - it->second <= kCutPixelsFrames) {
      ++it;
      continue;
    }
    // Unless a whole page is being made of them, which lets them go once made.
    const auto making = [&](const std::unordered_map<std::string, PageTexture>& kept) {
      auto page = kept.find(it->first);
      return page != kept.end() && !page->second.complete && page->second.shrink == 1;
    };
    if (!making(pages_) && !making(sharper_)) SpritePages::Release(it->first, 1);
    it = cutting_.erase(it);
  }
  if (!everything && frameNumber_ % kPageSweepEvery != 0) return;
  for (auto it = cutOuts_.begin(); it != cutOuts_.end();) {
    if (!everything && frameNumber_ - it->second.texture.lastDrawn <= kPageIdleFrames) {
      ++it;
      continue;
    }
    if (!sent && beforeDestroying_) beforeDestroying_();
    sent = true;
    PageTexture& t = it->second.texture;
    size_t& bytes = cutBytes_[it->second.file];
    bytes -= std::min(bytes, static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4);
    if (bytes == 0) cutBytes_.erase(it->second.file);
    t.Destroy();
    it = cutOuts_.erase(it);
  }
}

void SpritePageTextures::Clear() {
  if (beforeDestroying_) beforeDestroying_();
  for (auto* kept : {&pages_, &sharper_}) {
    for (auto& [file, page] : *kept) Drop(file, page);
    kept->clear();
  }
  bool sent = true;  // told above
  DropCutOuts(true, sent);
}

int SpritePageTextures::ShrinkFor(const std::string& file, const Rect& place, Vector2 drawnPixels, bool onPixels) {
  if (place.width <= 0.0f || place.height <= 0.0f || drawnPixels.x == 0.0f || drawnPixels.y == 0.0f) return 1;
  // A half page holds a picture exactly only where its place falls on whole pairs of pixels (as the art
  // is packed): one elsewhere is drawn from the whole page, as if shown at full size.
  const auto pairs = [](float v) { return std::fmod(v, 2.0f) == 0.0f; };
  const bool exact = pairs(place.x) && pairs(place.y) && pairs(place.width) && pairs(place.height);
  const float magnification = std::max(std::abs(drawnPixels.x) / place.width, std::abs(drawnPixels.y) / place.height);
  // A small picture (a figure's part, an icon) drawn between pixels or turned shows its outlines softer
  // from a half page; at exactly half, on whole pixels, a texel of the half page is the pixel the whole
  // page gives. A large one (a room, a story's page: the bulk of the memory) reads the same either way.
  const bool large = std::max(place.width, place.height) >= kHalfSizeFrom;
  const bool asWhole = onPixels && magnification <= kExactlyHalf;
  const bool half = exact && magnification <= kHalfSizeUpTo && (large || asWhole);
  if (!half && !large) cutFrom_.insert(file);
  if (whole_.count(file) != 0) return 1;
  // Once a picture of the page needs its whole pixels, every picture of it is drawn from them, as from
  // a whole page: a half page's edges, where see-through pixels meet coloured ones, read a shade
  // apart from the whole one's.
  if (cutFrom_.count(file) == 0 && half) return 2;
  if (large || cutFrom_.count(file) == 0) {
    whole_.insert(file);
    return 1;
  }
  return kCutOut;
}

const PageTexture* SpritePageTextures::CutOut(const std::string& file, const Rect& place, bool& waiting) {
  const int left = static_cast<int>(std::floor(place.x)) - kCutBorder, top = static_cast<int>(std::floor(place.y)) - kCutBorder;
  const int right = static_cast<int>(std::ceil(place.xMax())) + kCutBorder;
  const int bottom = static_cast<int>(std::ceil(place.yMax())) + kCutBorder;
  std::string key = file;
  for (int v : {left, top, right, bottom}) key += '|' + std::to_string(v);
  if (auto it = cutOuts_.find(key); it != cutOuts_.end()) {
    it->second.texture.lastDrawn = frameNumber_;
    return &it->second.texture;
  }
  switch (SpritePages::Get(file, 1)) {
    case SpritePages::State::Failed:
      return nullptr;
    case SpritePages::State::Ready:
      break;
    default:
      waiting = true;
      return nullptr;
  }
  const SpritePages::Pixels* px = SpritePages::Ready(file, 1);
  if (!px) {
    waiting = true;
    return nullptr;
  }
  cutting_[file] = frameNumber_;
  // The border stops at the page's edges, where the page's own texture stops too.
  const int x0 = std::max(0, left), y0 = std::max(0, top);
  const int x1 = std::min(px->width, right), y1 = std::min(px->height, bottom);
  if (x1 <= x0 || y1 <= y0) return nullptr;
  const size_t rowBytes = static_cast<size_t>(px->width) * 4;
  const size_t bytes = static_cast<size_t>(x1 - x0) * static_cast<size_t>(y1 - y0) * 4;
  if ((cutBytes_[file] + bytes) * kCutShareOfPage > rowBytes * static_cast<size_t>(px->height)) {
    whole_.insert(file);
    return nullptr;
  }
  if (uploadBudget_ > 0 && uploadedThisFrame_ > 0 && uploadedThisFrame_ + bytes > uploadBudget_) {
    waiting = true;
    return nullptr;
  }
  uploadedThisFrame_ += bytes;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, x1 - x0, y1 - y0);
  if (!texture) {
    Log::Warning(std::string("Render: cannot make a texture of a sprite: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture, nullptr, px->rgba.data() + rowBytes * static_cast<size_t>(y0) + static_cast<size_t>(x0) * 4,
                    static_cast<int>(rowBytes));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  Cut cut{file, {}};
  PageTexture& t = cut.texture;
  t.bands.push_back({texture, 0, y1 - y0});
  t.width = x1 - x0;
  t.height = t.bandRows = y1 - y0;
  t.x = x0;
  t.y = y0;
  t.complete = true;
  t.lastDrawn = frameNumber_;
  cutBytes_[file] += bytes;
  return &cutOuts_.emplace(std::move(key), std::move(cut)).first->second.texture;
}

const PageTexture* SpritePageTextures::Find(const std::string& file, bool* waiting, const Rect& place, Vector2 drawnPixels,
                                            bool onPixels) {
  int shrink = ShrinkFor(file, place, drawnPixels, onPixels);
  bool wait = false;
  auto it = pages_.find(file);
  if (shrink == kCutOut) {
    // A whole page made already serves the picture as well as its cut would.
    const bool made = it != pages_.end() && it->second.complete && it->second.texture();
    if (made && it->second.shrink == 1) {
      it->second.lastDrawn = frameNumber_;
      return &it->second;
    }
    if (const PageTexture* cut = CutOut(file, place, wait)) return cut;
    if (whole_.count(file) != 0) {
      shrink = 1;  // its cut pictures would outgrow it
    } else {
      if (wait) {
        waited_ = true;
        if (waiting) *waiting = true;
      }
      if (!made) return nullptr;
      it->second.lastDrawn = frameNumber_;
      return &it->second;  // its half, while the cut is made
    }
  }
  if (it != pages_.end() && it->second.complete && it->second.shrink > shrink) {
    // Drawn half while the whole page is read and made.
    it->second.lastDrawn = frameNumber_;
    Make(sharper_, file, shrink, wait);
    return it->second.texture() ? &it->second : nullptr;
  }
  // One being made goes on at the size it was begun at.
  const PageTexture* page = Make(pages_, file, it != pages_.end() ? it->second.shrink : shrink, wait);
  if (wait) {
    waited_ = true;
    if (waiting) *waiting = true;
  }
  return page && page->texture() ? page : nullptr;
}

PageTexture* SpritePageTextures::Make(std::unordered_map<std::string, PageTexture>& into, const std::string& file,
                                      int shrink, bool& waiting) {
  auto it = into.find(file);
  if (it == into.end()) {
    switch (SpritePages::Get(file, shrink)) {
      case SpritePages::State::Failed:
        return nullptr;
      case SpritePages::State::Ready:
        if (const SpritePages::Pixels* px = SpritePages::Ready(file, shrink)) {
          it = into.emplace(file, NewPage(px->width, px->height, px->shrink)).first;
          break;
        }
        [[fallthrough]];
      default:
        waiting = true;
        return nullptr;
    }
  }
  PageTexture& page = it->second;
  page.lastDrawn = frameNumber_;
  if (page.complete || MakeBands(file, page)) return &page;
  waiting = true;
  return nullptr;
}

// A page's texture entry from its decoded pixels' size, cut into bands when uploads are budgeted.
PageTexture SpritePageTextures::NewPage(int width, int height, int shrink) const {
  PageTexture t;
  t.shrink = std::max(1, shrink);
  t.width = width * t.shrink;
  t.height = height * t.shrink;
  t.bandRows = t.height;
  if (uploadBudget_ > 0) {
    const size_t rowBytes = static_cast<size_t>(std::max(1, width)) * 4;
    // Whole rasterizer tiles of rows: a software GL pads each texture's height to them, and bands of
    // other heights would each waste a strip of memory.
    const int rows = std::max(kBandRowStep, static_cast<int>(kBandBytes / rowBytes) / kBandRowStep * kBandRowStep);
    t.bandRows = std::clamp(rows, 1, std::max(1, height)) * t.shrink;
  }
  return t;
}

// Makes the page's next bands while the frame's budget lasts (always one when the frame has made none);
// true once every band is made, and the decoded pixels are then let go.
bool SpritePageTextures::MakeBands(const std::string& file, PageTexture& page) {
  const SpritePages::Pixels* px = SpritePages::Ready(file, page.shrink);
  if (!px || px->width * page.shrink != page.width || px->height * page.shrink != page.height) return false;
  const size_t rowBytes = static_cast<size_t>(px->width) * 4;
  for (int y = page.bands.empty() ? 0 : page.bands.back().y + page.bands.back().rows; y < page.height;) {
    const int rows = std::min(page.bandRows, page.height - y);
    const int textureRows = rows / page.shrink, textureY = y / page.shrink;
    const size_t bytes = rowBytes * static_cast<size_t>(textureRows);
    if (uploadBudget_ > 0 && uploadedThisFrame_ > 0 && uploadedThisFrame_ + bytes > uploadBudget_) return false;
    uploadedThisFrame_ += bytes;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, px->width, textureRows);
    if (!texture) {
      Log::Warning(std::string("Render: cannot make a texture of a sprite page: ") + SDL_GetError());
      page.Destroy();
      break;
    }
    SDL_UpdateTexture(texture, nullptr, px->rgba.data() + rowBytes * static_cast<size_t>(textureY), static_cast<int>(rowBytes));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    page.bands.push_back({texture, y, rows});
    y += rows;
  }
  page.complete = true;
  SpritePages::Release(file, page.shrink);
  return true;
}

}  // namespace engine
