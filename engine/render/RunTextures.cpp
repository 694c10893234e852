/*
 * Turns text runs into textures and keeps a bounded number of them. A key from Key is looked up
 * with Find; on a miss, Picture supplies the surface that Add uploads. The map holds the textures
 * and the list their order of use, and each map entry points at its own list node, so the two must
 * change together.
 */
#include "engine/render/RunTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextAhead.h"

namespace engine {

namespace {
constexpr size_t kRunCacheLimit = 1500;
}  // namespace

std::string RunTextures::Key(const TextRun& run) {
  // Bold "Hi" at size 24 gives 24b|Hi; the prefix ends at the first bar, so a bar in the text
  // cannot mix up two runs.
  return std::to_string(run.fontSize) + (run.bold ? "b|" : "r|") + run.text;
}

SDL_Surface* RunTextures::Picture(const TextRun& run, const std::string& key) {
  if (SDL_Surface* ahead = TextAhead::Get().TakePicture(key)) return ahead;
  const auto start = std::chrono::steady_clock::now();
  TTF_Font* font = FontLibrary::Get().Font(run.fontSize, run.bold);
  SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
  TextAhead::Get().Spend(std::chrono::steady_clock::now() - start);
  return surface;
}

RunTextures::RunTextures(SDL_Renderer* renderer, std::function<void()> beforeDestroying)
    : renderer_(renderer), beforeDestroying_(std::move(beforeDestroying)) {}

RunTextures::~RunTextures() {
  for (auto& [key, kept] : runs_) SDL_DestroyTexture(kept.entry.texture);
}

const RunTextures::Entry* RunTextures::Find(const std::string& key) {
  auto it = runs_.find(key);
  if (it == runs_.end()) return nullptr;
  // Splicing relinks the node in place, so the iterator kept in the map stays valid.
  ages_.splice(ages_.begin(), ages_, it->second.age);
  return &it->second.entry;
}

const RunTextures::Entry* RunTextures::Add(const std::string& key, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Room is made before the insert, so the new run is never the one dropped.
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
