// The plain painter's textures of text runs by key: made from a rendered run, the least recently used
// let go once there are too many.
#pragma once
#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/TextLayout.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class RunTextures {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  // beforeDestroying runs before a texture goes, so nothing still queued draws from it.
  RunTextures(SDL_Renderer* renderer, std::function<void()> beforeDestroying);
  ~RunTextures();
  RunTextures(const RunTextures&) = delete;
  RunTextures& operator=(const RunTextures&) = delete;

  // The key a run's picture is kept under: its size, weight and text.
  static std::string Key(const TextRun& run);
  // The run's white picture, the caller's to free: the one drawn ahead on the worker, else drawn now;
  // none without a font.
  static SDL_Surface* Picture(const TextRun& run, const std::string& key);
  // The run's texture, now the most recently used; none when it has not been made.
  const Entry* Find(const std::string& key);
  // Makes the run's texture from its white picture (kept by the caller); none when it cannot be made.
  const Entry* Add(const std::string& key, SDL_Surface* surface);

 private:
  struct Kept {
    Entry entry;
    std::list<std::string>::iterator age;
  };
  SDL_Renderer* renderer_;
  std::function<void()> beforeDestroying_;
  std::unordered_map<std::string, Kept> runs_;
  std::list<std::string> ages_;  // most recently used first
};

}  // namespace engine
