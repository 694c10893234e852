// The textures of the sprite pages a painter draws from: made from each page's decoded pixels as it is
// first drawn (in bands of rows, a few a frame, when uploads are budgeted), given back when idle.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A sprite page's texture. With an upload budget a large page is cut into bands of rows, each its own
// texture, made a few a frame: a software GL zeroes and fills every new texture on the main thread,
// and a room's page in one piece would take a frame's whole time.
struct PageTexture {
  struct Band {
    SDL_Texture* texture = nullptr;
    int y = 0;
    int rows = 0;
  };
  std::vector<Band> bands;  // top first
  int width = 0;
  int height = 0;
  int bandRows = 0;
  bool complete = false;  // every band made; drawn only then
  long lastDrawn = 0;     // the painter's frame

  SDL_Texture* texture() const { return bands.empty() ? nullptr : bands.front().texture; }
  void Destroy();
};

class SpritePageTextures {
 public:
  // beforeDestroying runs before any texture goes, so nothing still queued draws from it.
  SpritePageTextures(SDL_Renderer* renderer, std::function<void()> beforeDestroying);
  ~SpritePageTextures();
  SpritePageTextures(const SpritePageTextures&) = delete;
  SpritePageTextures& operator=(const SpritePageTextures&) = delete;

  // The bytes of page textures a frame may make (0: no limit, every page in one piece at once); a
  // budget applies only where banded is true (a painter that keeps its frame's draws).
  void SetUploadBudget(size_t bytesPerFrame, bool banded) {
    uploadBudget_ = bytesPerFrame;
    banded_ = banded;
  }
  // Counts the frame, and now and then lets go of the pages that have not been drawn for a while;
  // true when any went.
  bool NextFrame();
  // The page of that file, its textures all made; none while it is being read or its bands made
  // (waiting is then set, and waited() holds for the frame) or when it cannot be read.
  const PageTexture* Find(const std::string& file, bool* waiting);
  // Every page's textures go.
  void Clear();
  // A draw this frame waited for its page.
  bool waited() const { return waited_; }

 private:
  PageTexture NewPage(int width, int height) const;
  bool MakeBands(const std::string& file, PageTexture& page);

  SDL_Renderer* renderer_;
  std::function<void()> beforeDestroying_;
  std::unordered_map<std::string, PageTexture> pages_;
  long frameNumber_ = 0;
  size_t uploadBudget_ = 0;
  bool banded_ = false;
  size_t uploadedThisFrame_ = 0;
  bool waited_ = false;
};

}  // namespace engine
