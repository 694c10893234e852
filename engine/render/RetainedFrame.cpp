#include "engine/render/RetainedFrame.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

uint64_t HashWords(uint64_t h, const void* data, size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  size_t i = 0;
  for (; i + 8 <= bytes; i += 8) {
    uint64_t w = 0;
    std::memcpy(&w, p + i, 8);
    h = Mix(h, w * 0xff51afd7ed558ccdull);
  }
  for (; i < bytes; ++i) h = Mix(h, p[i]);
  return h;
}

}  // namespace

struct RetainedFrame::Impl {
  struct Item {
    SDL_Texture* texture;
    bool blended;
    int clip;  // into clips, or -1
    int v0, nv, i0, ni;
    uint64_t hash;
  };
  // A picture of a run of draws, as they looked when it was drawn.
  struct Layer {
    SDL_Texture* texture = nullptr;
    std::vector<uint64_t> hashes;  // the draws it holds, in order
    bool valid = false;
  };

  SDL_Renderer* renderer;
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;  // each item's from its own first vertex
  std::vector<Item> items;
  std::vector<SDL_Rect> clips;
  int clip = -1;
  SDL_Color clear{0, 0, 0, 255};
  bool letterboxed = false;
  int width = 0, height = 0;
  bool open = false;
  size_t sent = 0;      // items already sent this frame
  bool whole = true;    // nothing was sent before the frame's end
  std::vector<uint64_t> last;  // the last whole frame's draws
  // The runs at the head and the tail each of the last frames shared with the one before it.
  std::vector<size_t> heads, tails;
  Layer base, top;       // the frame's first draws (over the clear), its last ones (see-through)
  bool topPossible = true;
  int layerW = 0, layerH = 0;
  float layerScale = 1.0f;
  long drawCalls = 0;
  std::vector<int> scratch;

  // The clear colour is part of the base's first draw.
  uint64_t ClearKey() const {
    return Mix(Mix(clear.r | (clear.g << 8) | (clear.b << 16), letterboxed ? 1 : 0),
               static_cast<uint64_t>(width) << 32 | static_cast<uint32_t>(height));
  }

  void DropLayer(Layer& l) {
    if (l.texture) SDL_DestroyTexture(l.texture);
    l = Layer{};
  }

  // The pictures the layers are drawn into: the logical screen at the output's pixels.
  bool EnsureLayers() {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    const float scale = std::min(sx, sy);
    const int w = static_cast<int>(std::lround(static_cast<float>(width) * scale));
    const int h = static_cast<int>(std::lround(static_cast<float>(height) * scale));
    if (w <= 0 || h <= 0) return false;
    if (w != layerW || h != layerH || scale != layerScale) {
      DropLayer(base);
      DropLayer(top);
      layerW = w, layerH = h, layerScale = scale;
    }
    for (Layer* l : {&base, &top}) {
      if (l->texture) continue;
      l->texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
      if (!l->texture) {
        Log::Warning(std::string("Render: no picture to keep a frame's still part in: ") + SDL_GetError());
        return false;
      }
      SDL_SetTextureScaleMode(l->texture, SDL_ScaleModeNearest);
      if (l == &base) {
        SDL_SetTextureBlendMode(l->texture, SDL_BLENDMODE_NONE);
        continue;
      }
      // The top layer holds colours already multiplied by their see-through, as blending into a clear
      // picture leaves them: it goes over the screen as such.
      const SDL_BlendMode premultiplied =
          SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                     SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
      if (SDL_SetTextureBlendMode(l->texture, premultiplied) != 0) topPossible = false;
    }
    return true;
  }

  // A clip set again after an inner one is popped is a new entry with the same rectangle.
  bool SameClip(int a, int b) const {
    if (a == b) return true;
    if (a < 0 || b < 0) return false;
    const SDL_Rect& ra = clips[static_cast<size_t>(a)];
    const SDL_Rect& rb = clips[static_cast<size_t>(b)];
    return ra.x == rb.x && ra.y == rb.y && ra.w == rb.w && ra.h == rb.h;
  }

  // Items [from, to) as few renderer calls as they allow: a run with one texture, blending and clip is one.
  void Draw(size_t from, size_t to) {
    int currentClip = -2;
    for (size_t a = from; a < to;) {
      const Item& first = items[a];
      size_t b = a + 1;
      while (b < to && items[b].texture == first.texture && items[b].blended == first.blended &&
             SameClip(items[b].clip, first.clip))
        ++b;
      if (first.clip != currentClip) {
        currentClip = first.clip;
        SDL_RenderSetClipRect(renderer, currentClip >= 0 ? &clips[static_cast<size_t>(currentClip)] : nullptr);
      }
      scratch.clear();
      for (size_t k = a; k < b; ++k) {
        const Item& it = items[k];
        const int shift = it.v0 - first.v0;
        for (int i = 0; i < it.ni; ++i) scratch.push_back(idx[static_cast<size_t>(it.i0 + i)] + shift);
      }
      const Item& lastItem = items[b - 1];
      if (!first.texture) SDL_SetRenderDrawBlendMode(renderer, first.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_RenderGeometry(renderer, first.texture, &verts[static_cast<size_t>(first.v0)],
                         lastItem.v0 + lastItem.nv - first.v0, scratch.data(), static_cast<int>(scratch.size()));
      if (!first.texture && !first.blended) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      ++drawCalls;
      a = b;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
  }

  void ClearScreen() {
    ++drawCalls;
    if (!letterboxed) {
      SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
      SDL_RenderClear(renderer);
      return;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
    const SDL_Rect all{0, 0, width, height};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &all);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }

  // Draws items [from, to) into the layer: over the clear colour (base) or a clear picture (top).
  bool Redraw(Layer& layer, size_t from, size_t to, bool overClear) {
    if (SDL_SetRenderTarget(renderer, layer.texture) != 0) return false;
    SDL_RenderSetScale(renderer, layerScale, layerScale);
    if (overClear) {
      SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
    } else {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    }
    SDL_RenderClear(renderer);
    ++drawCalls;
    Draw(from, to);
    SDL_SetRenderTarget(renderer, nullptr);
    layer.hashes.clear();
    if (overClear) layer.hashes.push_back(ClearKey());
    for (size_t k = from; k < to; ++k) layer.hashes.push_back(items[k].hash);
    layer.valid = true;
    return true;
  }

  void Show(Layer& layer) {
    const SDL_Rect all{0, 0, width, height};
    SDL_RenderCopy(renderer, layer.texture, nullptr, &all);
    ++drawCalls;
  }

  // Whether the layer still holds the frame's draws [from, from + count).
  bool Holds(const Layer& layer, size_t from, bool overClear) const {
    if (!layer.valid) return false;
    const size_t skip = overClear ? 1 : 0;
    if (overClear && (layer.hashes.empty() || layer.hashes[0] != ClearKey())) return false;
    const size_t count = layer.hashes.size() - skip;
    if (from + count > items.size()) return false;
    for (size_t k = 0; k < count; ++k) {
      if (items[from + k].hash != layer.hashes[skip + k]) return false;
    }
    return true;
  }

  void EndWhole() {
    const size_t n = items.size();
    // The runs at the head and the tail this frame shares with the last one.
    size_t head = 0, tail = 0;
    while (head < n && head < last.size() && items[head].hash == last[head]) ++head;
    while (tail < n - head && tail < last.size() - std::min(head, last.size()) &&
           items[n - 1 - tail].hash == last[last.size() - 1 - tail])
      ++tail;
    heads.push_back(head);
    tails.push_back(tail);
    constexpr size_t kCompared = kSteadyFrames - 1;
    if (heads.size() > kCompared) {
      heads.erase(heads.begin());
      tails.erase(tails.begin());
    }
    // A run is kept once it was the same in each of the last few frames.
    const bool steady = heads.size() == kCompared;
    const size_t steadyHead = steady ? *std::min_element(heads.begin(), heads.end()) : 0;
    const size_t steadyTail = steady ? *std::min_element(tails.begin(), tails.end()) : 0;
    last.clear();
    for (const Item& it : items) last.push_back(it.hash);

    size_t kept = 0, keptTop = 0;
    const bool layers = (base.valid || top.valid || (steady && (steadyHead >= kFewestKept || steadyTail >= kFewestKept))) &&
                        EnsureLayers();
    if (layers) {
      if (Holds(base, 0, true)) kept = base.hashes.size() - 1;
      else base.valid = false;
      // A longer steady head than the layer holds is drawn into it.
      if (steady && steadyHead >= kFewestKept && steadyHead > kept) {
        kept = Redraw(base, 0, steadyHead, true) ? steadyHead : 0;
      }
      if (topPossible) {
        const size_t room = n - kept;
        if (top.valid && top.hashes.size() <= room && Holds(top, n - top.hashes.size(), false)) {
          keptTop = top.hashes.size();
        } else {
          top.valid = false;
        }
        const size_t steadyTop = std::min(steadyTail, room);
        if (steady && steadyTop >= kFewestKept && steadyTop > keptTop) {
          keptTop = Redraw(top, n - steadyTop, n, false) ? steadyTop : 0;
        }
      }
    }
    if (kept > 0) {
      if (letterboxed) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
      }
      Show(base);
    } else {
      ClearScreen();
    }
    Draw(kept, n - keptTop);
    if (keptTop > 0) Show(top);
  }

  void Reset() {
    verts.clear();
    idx.clear();
    items.clear();
    clips.clear();
    clip = -1;
    sent = 0;
    whole = true;
  }
};

RetainedFrame::RetainedFrame(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) { impl_->renderer = renderer; }

RetainedFrame::~RetainedFrame() {
  impl_->DropLayer(impl_->base);
  impl_->DropLayer(impl_->top);
}

void RetainedFrame::Begin(uint8_t r, uint8_t g, uint8_t b, bool letterboxed, int width, int height) {
  if (impl_->open) End();
  impl_->Reset();
  impl_->open = true;
  impl_->clear = {r, g, b, 255};
  impl_->letterboxed = letterboxed;
  impl_->width = width;
  impl_->height = height;
}

void RetainedFrame::SetClip(bool clipped, int x, int y, int w, int h) {
  if (!clipped) {
    impl_->clip = -1;
    return;
  }
  impl_->clips.push_back({x, y, w, h});
  impl_->clip = static_cast<int>(impl_->clips.size()) - 1;
}

void RetainedFrame::Add(SDL_Texture* texture, bool blended, const SDL_Vertex* v, int nv, const int* index, int ni) {
  if (nv <= 0 || ni <= 0) return;
  Impl& m = *impl_;
  Impl::Item it{texture, blended, m.clip, static_cast<int>(m.verts.size()), nv, static_cast<int>(m.idx.size()), ni, 0};
  m.verts.insert(m.verts.end(), v, v + nv);
  m.idx.insert(m.idx.end(), index, index + ni);
  uint64_t h = Mix(reinterpret_cast<uintptr_t>(texture), blended ? 1 : 2);
  if (m.clip >= 0) h = HashWords(h, &m.clips[static_cast<size_t>(m.clip)], sizeof(SDL_Rect));
  h = HashWords(h, v, sizeof(SDL_Vertex) * static_cast<size_t>(nv));
  it.hash = HashWords(h, index, sizeof(int) * static_cast<size_t>(ni));
  m.items.push_back(it);
}

void RetainedFrame::Send() {
  Impl& m = *impl_;
  if (!m.open) return;
  if (m.whole) {
    // The frame is read or cut before its end: nothing of it is kept.
    m.ClearScreen();
    m.whole = false;
    m.heads.clear();
    m.tails.clear();
  }
  m.Draw(m.sent, m.items.size());
  m.sent = m.items.size();
}

void RetainedFrame::End() {
  Impl& m = *impl_;
  if (!m.open) return;
  if (m.whole) {
    m.EndWhole();
    m.sent = m.items.size();
    m.whole = false;
  } else {
    Send();
  }
}

void RetainedFrame::Forget() {
  impl_->base.valid = false;
  impl_->top.valid = false;
  impl_->heads.clear();
  impl_->tails.clear();
  impl_->last.clear();
}

long RetainedFrame::TakeDrawCalls() {
  const long n = impl_->drawCalls;
  impl_->drawCalls = 0;
  return n;
}

}  // namespace engine
