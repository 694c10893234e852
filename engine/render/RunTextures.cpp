#include "engine/render/RunTextures.h"

#include <SDL.h>

namespace engine {

namespace {
constexpr size_t kRunCacheLimit = 1500;
}  // namespace

RunTextures::RunTextures(SDL_Renderer* renderer, std::function<void()> beforeDestroying)
    : renderer_(renderer), beforeDestroying_(std::move(beforeDestroying)) {}

RunTextures::~RunTextures() {
  for (auto& [key, kept] : runs_) SDL_DestroyTexture(kept.entry.texture);
}

const RunTextures::Entry* RunTextures::Find(const std::string& key) {
  auto it = runs_.find(key);
  if (it == runs_.end()) return nullptr;
  ages_.splice(ages_.begin(), ages_, it->second.age);
  return &it->second.entry;
}

const RunTextures::Entry* RunTextures::Add(const std::string& key, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  while (runs_.size() >= kRunCacheLimit && !ages_.empty()) {
    auto old = runs_.find(ages_.back());
    if (old != runs_.end()) {
      if (beforeDestroying_) beforeDestroying_();
      SDL_DestroyTexture(old->second.entry.texture);
      runs_.erase(old);
    }
    ages_.pop_back();
  }
  ages_.push_front(key);
  auto [it, added] = runs_.insert_or_assign(key, Kept{{texture, surface->w, surface->h}, ages_.begin()});
  return &it->second.entry;
}

}  // namespace engine
