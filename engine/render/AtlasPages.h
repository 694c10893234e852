// A few texture pages that text runs and small pictures are packed into, so that a screen of labels,
// boxes and icons draws from one texture and the renderer can send it as a single draw call.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class AtlasPages {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    // The picture's part of its page, in texture coordinates (origin top left, as SDL's).
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
    int width = 0;
    int height = 0;
    int page = 0;
  };

  // Pages of pageSize squared pixels, at most maxPages of them; pictures wider or taller than
  // largest are not packed (the caller keeps its own texture for them).
  AtlasPages(SDL_Renderer* renderer, int pageSize = 1024, int maxPages = 6, int largest = 320);
  ~AtlasPages();
  AtlasPages(const AtlasPages&) = delete;
  AtlasPages& operator=(const AtlasPages&) = delete;

  bool ok() const { return !pages_.empty(); }
  // The entry kept under key, marked used this frame; null when there is none.
  const Entry* Find(const std::string& key);
  // Copies the surface into a page under key and returns its entry; null when the picture is too
  // large or every page is full of pictures used this frame.
  const Entry* Add(const std::string& key, SDL_Surface* surface) { return Insert(key, surface, -1); }
  // Onto the page numbered near only, so a picture drawn among that page's can join their draw call;
  // null when it has no room.
  const Entry* AddNear(const std::string& key, SDL_Surface* surface, int near) {
    return near >= 0 ? Insert(key, surface, near) : nullptr;
  }
  // The number of the page that texture is, or -1.
  int PageOf(const SDL_Texture* texture) const;
  // A texture and the texture coordinates of a white texel on it, for drawing plain colours without
  // leaving the page the last draw used (near: that texture, when it is one of the pages).
  const Entry& Solid(SDL_Texture* near) const;
  // Drops every picture (the pages stay, emptied).
  void Clear();
  // Starts a new frame: pages used before it may be emptied when room is needed.
  void NextFrame() { ++frame_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  // Counts the times a page was emptied, so what found no room may try again.
  uint64_t emptied() const { return emptied_; }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    std::vector<Shelf> shelves;
    int nextY = 0;
    uint64_t lastUsed = 0;
    std::vector<std::string> keys;
    Entry solid;
  };

  // Onto page onlyPage, or (-1) any page, emptying the one used longest ago when all are full.
  const Entry* Insert(const std::string& key, SDL_Surface* surface, int onlyPage);
  bool NewPage();
  void Empty(Page& page);
  // A place for w x h on any page, a new one or the one used longest ago emptied when all are full;
  // the page's number, or -1.
  int PlaceAnywhere(int w, int h, int& x, int& y);
  // A place for w x h on the page; false when it is full.
  bool Place(Page& page, int w, int h, int& x, int& y);

  SDL_Renderer* renderer_;
  int pageSize_;
  int maxPages_;
  int largest_;
  uint64_t frame_ = 1;
  uint64_t emptied_ = 0;
  std::vector<Page> pages_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
