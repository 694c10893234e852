#include "engine/render/AtlasPages.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Transparent pixels around every picture, so a scaled draw that samples past its edge reads nothing
// of its neighbour.
constexpr int kPad = 2;
constexpr int kWhite = 4;
// A shelf takes pictures up to this much shorter than itself, so text of one size shares rows.
constexpr int kShelfSlack = 6;

}  // namespace

AtlasPages::AtlasPages(SDL_Renderer* renderer, int pageSize, int maxPages, int largest)
    : renderer_(renderer), pageSize_(pageSize), maxPages_(std::max(1, maxPages)), largest_(largest) {
  if (!NewPage()) Log::Warning("Render: no atlas page, drawing each picture from its own texture");
}

AtlasPages::~AtlasPages() {
  for (Page& p : pages_) SDL_DestroyTexture(p.texture);
}

bool AtlasPages::NewPage() {
  if (static_cast<int>(pages_.size()) >= maxPages_) return false;
  SDL_Texture* tex =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
  if (!tex) return false;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  // A new texture's pixels are undefined; the padding around pictures relies on them being clear.
  std::vector<uint32_t> clear(static_cast<size_t>(pageSize_) * static_cast<size_t>(pageSize_), 0u);
  SDL_UpdateTexture(tex, nullptr, clear.data(), pageSize_ * 4);
  Page page;
  page.texture = tex;
  pages_.push_back(std::move(page));
  Empty(pages_.back());
  return true;
}

void AtlasPages::Empty(Page& page) {
  ++emptied_;
  for (const std::string& k : page.keys) entries_.erase(k);
  page.keys.clear();
  page.shelves.clear();
  page.nextY = 0;
  // The white block every page starts with, where plain colours are drawn from.
  int x = 0, y = 0;
  Place(page, kWhite, kWhite, x, y);
  std::vector<uint32_t> white(static_cast<size_t>(kWhite * kWhite), 0xFFFFFFFFu);
  SDL_Rect r{x, y, kWhite, kWhite};
  SDL_UpdateTexture(page.texture, &r, white.data(), kWhite * 4);
  const float centreU = (static_cast<float>(x) + kWhite * 0.5f) / static_cast<float>(pageSize_);
  const float centreV = (static_cast<float>(y) + kWhite * 0.5f) / static_cast<float>(pageSize_);
  page.solid = Entry{page.texture, centreU, centreV, centreU, centreV, kWhite, kWhite,
                     static_cast<int>(&page - pages_.data())};
}

bool AtlasPages::Place(Page& page, int w, int h, int& x, int& y) {
  const int pw = w + 2 * kPad, ph = h + 2 * kPad;
  if (pw > pageSize_ || ph > pageSize_) return false;
  for (Shelf& s : page.shelves) {
    if (s.height >= ph && s.height <= ph + kShelfSlack && s.x + pw <= pageSize_) {
      x = s.x + kPad;
      y = s.y + kPad;
      s.x += pw;
      return true;
    }
  }
  if (page.nextY + ph > pageSize_) {
    // No room for a new shelf: the shortest taller shelf with room takes it, height wasted.
    Shelf* best = nullptr;
    for (Shelf& s : page.shelves) {
      if (s.height >= ph && s.x + pw <= pageSize_ && (!best || s.height < best->height)) best = &s;
    }
    if (!best) return false;
    x = best->x + kPad;
    y = best->y + kPad;
    best->x += pw;
    return true;
  }
  page.shelves.push_back({page.nextY, ph, pw});
  x = kPad;
  y = page.nextY + kPad;
  page.nextY += ph;
  return true;
}

const AtlasPages::Entry* AtlasPages::Find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  pages_[static_cast<size_t>(it->second.page)].lastUsed = frame_;
  return &it->second;
}

int AtlasPages::PageOf(const SDL_Texture* texture) const {
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (pages_[i].texture == texture) return static_cast<int>(i);
  }
  return -1;
}

int AtlasPages::PlaceAnywhere(int w, int h, int& x, int& y) {
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (Place(pages_[i], w, h, x, y)) return static_cast<int>(i);
  }
  if (NewPage() && Place(pages_.back(), w, h, x, y)) return static_cast<int>(pages_.size()) - 1;
  // Every page is full: empty the one used longest ago, unless this frame still draws from it.
  auto oldest = std::min_element(pages_.begin(), pages_.end(),
                                 [](const Page& a, const Page& b) { return a.lastUsed < b.lastUsed; });
  if (oldest->lastUsed >= frame_) return -1;
  Empty(*oldest);
  return Place(*oldest, w, h, x, y) ? static_cast<int>(oldest - pages_.begin()) : -1;
}

const AtlasPages::Entry* AtlasPages::Insert(const std::string& key, SDL_Surface* surface, int onlyPage) {
  if (pages_.empty() || !surface || surface->w <= 0 || surface->h <= 0) return nullptr;
  // A key is kept once: a second copy would be dropped with the first one's page.
  if (const Entry* kept = Find(key)) return kept;
  if (surface->w > largest_ || surface->h > largest_) return nullptr;
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;

  int x = 0, y = 0;
  int pageIndex = -1;
  if (onlyPage >= 0) {
    if (onlyPage < static_cast<int>(pages_.size()) && Place(pages_[static_cast<size_t>(onlyPage)], argb->w, argb->h, x, y))
      pageIndex = onlyPage;
  } else {
    pageIndex = PlaceAnywhere(argb->w, argb->h, x, y);
  }
  if (pageIndex < 0) {
    if (argb != surface) SDL_FreeSurface(argb);
    return nullptr;
  }

  Page& page = pages_[static_cast<size_t>(pageIndex)];
  // The picture with its clear border, so what an emptied page held before cannot show at its edges.
  const int pw = argb->w + 2 * kPad, ph = argb->h + 2 * kPad;
  std::vector<uint32_t> pixels(static_cast<size_t>(pw) * static_cast<size_t>(ph), 0u);
  SDL_LockSurface(argb);
  for (int row = 0; row < argb->h; ++row) {
    const auto* src = static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(row) * argb->pitch;
    std::memcpy(&pixels[static_cast<size_t>(row + kPad) * pw + kPad], src, static_cast<size_t>(argb->w) * 4);
  }
  SDL_UnlockSurface(argb);
  SDL_Rect r{x - kPad, y - kPad, pw, ph};
  SDL_UpdateTexture(page.texture, &r, pixels.data(), pw * 4);

  const float size = static_cast<float>(pageSize_);
  Entry e{page.texture,
          static_cast<float>(x) / size,
          static_cast<float>(y) / size,
          static_cast<float>(x + argb->w) / size,
          static_cast<float>(y + argb->h) / size,
          argb->w,
          argb->h,
          pageIndex};
  if (argb != surface) SDL_FreeSurface(argb);
  page.keys.push_back(key);
  page.lastUsed = frame_;
  return &entries_.insert_or_assign(key, e).first->second;
}

const AtlasPages::Entry& AtlasPages::Solid(SDL_Texture* near) const {
  for (const Page& p : pages_) {
    if (p.texture == near) return p.solid;
  }
  return pages_.front().solid;
}

void AtlasPages::Clear() {
  for (Page& p : pages_) Empty(p);
}

}  // namespace engine
