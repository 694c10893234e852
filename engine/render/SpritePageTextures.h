// The textures of the sprite pages a painter draws from: made from each page's decoded pixels as it is
// first drawn (in bands of rows, a few a frame, when uploads are budgeted), at half size while every
// draw from the page shows no more than half its pixels, given back when idle. A small picture that
// needs its page's whole pixels (drawn between pixels, turned, or not at half) is cut out of the page
// into a texture of its own, so a screen holds only the pictures it shows.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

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
  std::vector<Band> bands;  // top first; rows are the page's own, shrink of them to a row of the texture
  int width = 0;            // the page's own pixels (the textures' times shrink)
  int height = 0;
  int x = 0;  // the page's pixel at the textures' top left: a picture cut out of its page starts there
  int y = 0;
  int shrink = 1;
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

  // The bytes of page textures a frame may make (0: no limit, every page in one piece at once); with
  // a budget a large page is made in bands.
  void SetUploadBudget(size_t bytesPerFrame) { uploadBudget_ = bytesPerFrame; }
  // Counts the frame, and now and then lets go of the pages that have not been drawn for a while;
  // true when any went.
  bool NextFrame();
  // The page of that file, its textures all made; none while it is being read or its bands made
  // (waiting is then set, and waited() holds for the frame) or when it cannot be read. place: the
  // picture's pixels on the page, drawn over drawnPixels of the output (either empty: unknown);
  // onPixels: the draw's edges fall on whole pixels of the output, unturned. Shown at up to about half
  // a pixel of the output to one of the page's, a large picture's page is made at half size, and a
  // small one's when drawn on whole pixels at half; a draw asking for more makes the page whole from
  // then on, the half one drawn until the whole one is made. A small picture asking for more comes
  // from a texture of its own pixels cut out of the whole page (with a border of the page's pixels
  // round it, so it samples as from the page), and so do the page's other small pictures from then
  // on, unless the page is whole already or its pictures so cut would hold as much as it; its page's
  // half is drawn while a cut is made.
  const PageTexture* Find(const std::string& file, bool* waiting, const Rect& place = {}, Vector2 drawnPixels = {},
                          bool onPixels = false);
  // Every page's textures go.
  void Clear();
  // A draw this frame waited for its page.
  bool waited() const { return waited_; }

 private:
  // The shrink a draw of place over drawnPixels asks of the page; kCutOut for a small picture that
  // needs the page's whole pixels.
  static constexpr int kCutOut = 0;
  int ShrinkFor(const std::string& file, const Rect& place, Vector2 drawnPixels, bool onPixels);
  // The picture at place cut out of the page; none while the page's pixels are read or when the frame
  // has no room for its upload (waiting is then set), or when the page cannot be read or its cut
  // pictures would outgrow it (it is then made whole).
  const PageTexture* CutOut(const std::string& file, const Rect& place, bool& waiting);
  // Lets go of the kept pixels not cut from for a while and, at a sweep, of the cut pictures not drawn
  // for a while (everything: all of them); sent: beforeDestroying_ has run this frame.
  void DropCutOuts(bool everything, bool& sent);
  // The page at that shrink once made; none while it is read or its bands are made (waiting is then
  // set) or when it cannot be read.
  PageTexture* Make(std::unordered_map<std::string, PageTexture>& into, const std::string& file, int shrink,
                    bool& waiting);
  PageTexture NewPage(int width, int height, int shrink) const;
  bool MakeBands(const std::string& file, PageTexture& page);
  // Lets go of a page's textures, and of its pixels when they are still held.
  static void Drop(const std::string& file, PageTexture& page);

  SDL_Renderer* renderer_;
  std::function<void()> beforeDestroying_;
  std::unordered_map<std::string, PageTexture> pages_;
  // Whole pages being made to take the place of half ones, which are drawn meanwhile.
  std::unordered_map<std::string, PageTexture> sharper_;
  // The pages a draw has shown at more than half their pixels: made whole from then on.
  std::unordered_set<std::string> whole_;
  // The pictures cut out of their pages, by page and place; the bytes each page's hold.
  struct Cut {
    std::string file;
    PageTexture texture;
  };
  std::unordered_map<std::string, Cut> cutOuts_;
  std::unordered_map<std::string, size_t> cutBytes_;
  // The pages a small picture has needed the whole pixels of: their pictures are cut from then on.
  std::unordered_set<std::string> cutFrom_;
  // The pages whose whole pixels are held for cutting, by the frame they were last cut from: a screen's
  // pictures of one page come in over a few frames, and each would read the page again.
  std::unordered_map<std::string, long> cutting_;
  long frameNumber_ = 0;
  size_t uploadBudget_ = 0;
  size_t uploadedThisFrame_ = 0;
  bool waited_ = false;
};

}  // namespace engine
