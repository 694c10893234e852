// The textures a painter makes of the sprite pages: each made once its page's pixels are decoded, and
// given back when the page has not been drawn for a while.
#pragma once
#include <functional>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SpritePageTextures {
 public:
  struct Page {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    long lastDrawn = 0;  // the frame
  };

  // beforeDestroying runs before any texture goes, so whatever still holds one lets it go first.
  SpritePageTextures(SDL_Renderer* renderer, std::function<void()> beforeDestroying);
  ~SpritePageTextures();
  SpritePageTextures(const SpritePageTextures&) = delete;
  SpritePageTextures& operator=(const SpritePageTextures&) = delete;

  // The texture of the page at file, marked drawn this frame. Null while its pixels are still being
  // read (waiting is then set) or when the page cannot be read or made into a texture.
  const Page* Find(const std::string& file, bool* waiting);
  // Counts the frame, and now and then lets go of the pages that have not been drawn for a while;
  // true when any went.
  bool NextFrame();
  // Gives every texture back.
  void Clear();

 private:
  Page Upload(const void* rgba, int width, int height);

  SDL_Renderer* renderer_;
  std::function<void()> beforeDestroying_;
  std::unordered_map<std::string, Page> pages_;
  long frameNumber_ = 0;
};

}  // namespace engine
