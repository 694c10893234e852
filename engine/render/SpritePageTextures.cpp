#include "engine/render/SpritePageTextures.h"

#include <SDL.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/SpritePages.h"

namespace engine {

namespace {

// A page not drawn for this many frames (about three seconds) gives its texture back: a screen closed,
// or a room of the strip passed on the way, holds no memory for long, and is read again off the main
// thread when it shows (a room's page is the size of the screen, so one kept for nothing is costly).
constexpr long kPageIdleFrames = 180;
constexpr long kPageSweepEvery = 60;

}  // namespace

SpritePageTextures::SpritePageTextures(SDL_Renderer* renderer, std::function<void()> beforeDestroying)
    : renderer_(renderer), beforeDestroying_(std::move(beforeDestroying)) {}

SpritePageTextures::~SpritePageTextures() {
  for (auto& [file, page] : pages_) {
    if (page.texture) SDL_DestroyTexture(page.texture);
  }
}

const SpritePageTextures::Page* SpritePageTextures::Find(const std::string& file, bool* waiting) {
  if (waiting) *waiting = false;
  auto it = pages_.find(file);
  if (it == pages_.end()) {
    switch (SpritePages::Get(file)) {
      case SpritePages::State::Failed:
        return nullptr;
      case SpritePages::State::Ready:
        if (const SpritePages::Pixels* px = SpritePages::Ready(file)) {
          it = pages_.emplace(file, Upload(px->rgba.data(), px->width, px->height)).first;
          it->second.lastDrawn = frameNumber_;
          SpritePages::Release(file);
          break;
        }
        [[fallthrough]];
      default:
        if (waiting) *waiting = true;
        return nullptr;
    }
  }
  if (!it->second.texture) return nullptr;
  it->second.lastDrawn = frameNumber_;
  return &it->second;
}

bool SpritePageTextures::NextFrame() {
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
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = pages_.erase(it);
  }
  return sent;
}

void SpritePageTextures::Clear() {
  if (beforeDestroying_) beforeDestroying_();
  for (auto& [file, page] : pages_) {
    if (page.texture) SDL_DestroyTexture(page.texture);
  }
  pages_.clear();
}

SpritePageTextures::Page SpritePageTextures::Upload(const void* rgba, int width, int height) {
  Page t;
  t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t.texture) {
    Log::Warning(std::string("Render: cannot make a texture of a sprite page: ") + SDL_GetError());
    return t;
  }
  SDL_UpdateTexture(t.texture, nullptr, rgba, width * 4);
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  t.width = width;
  t.height = height;
  return t;
}

}  // namespace engine
