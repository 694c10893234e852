#include "engine/render/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/BandedDraws.h"
#include "engine/render/DrawBounds.h"
#include "engine/render/OutputCut.h"
#include "engine/render/Outlines.h"
#include "engine/render/PlaceholderText.h"
#include "engine/render/RetainedFrame.h"
#include "engine/render/RunTextures.h"
#include "engine/render/ShapeMasks.h"
#include "engine/render/SpritePageTextures.h"
#include "engine/resources/PlaceholderLabel.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpritePages.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kOpaqueArea = 256.0f * 256.0f;
// A batched painter draws colours up to this area from a page's white texel, joining the text around
// them; larger ones stay plain fills, which a software GL rasterizes for less than a texture read.
constexpr float kLargestPackedFill = 300.0f * 300.0f;

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// What a draw reads: a whole texture, or a picture's part of an atlas page (uv origin top left).
struct TexturePart {
  SDL_Texture* texture = nullptr;
  float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
  int width = 0;
  int height = 0;
  bool packed = false;
  // A part of a sprite page cut into bands: texture is then null and u, v are over the whole page.
  const PageTexture* bands = nullptr;
};

TexturePart PartOf(const AtlasPages::Entry& e) { return {e.texture, e.u0, e.v0, e.u1, e.v1, e.width, e.height, true}; }

}  // namespace

struct SdlPainter::Impl {
  SDL_Renderer* renderer;
  float screenHeight;
  float screenWidth = 1080.0f;
  std::vector<SDL_Rect> clips;
  // The part of the screen a draw can still change: the innermost clip, else the whole screen (y up).
  Rect visible;
  // The plain painter's text runs (a batched one packs them onto its pages).
  std::unique_ptr<RunTextures> runs;
  // The sprite pages' textures by file, made as each page is first drawn.
  std::unique_ptr<SpritePageTextures> pages;
  TexturePart part;

  // Counts the frame, and now and then lets go of the pages that have not been drawn for a while.
  void NextFrame() {
    if (pages->NextFrame()) lastTexture = nullptr;
  }
  // Batched painters pack text runs, small pictures and plain colours into shared pages.
  std::unique_ptr<AtlasPages> atlas;
  // Batched, the frame's draws are kept and sent at its end, its still parts from pictures of them.
  std::unique_ptr<RetainedFrame> frame;
  uint64_t emptiedSeen = 0;
  // Batched, round shapes are drawn from masks on the pages: a quad each, not a fan.
  std::unique_ptr<ShapeMasks> masks;
  // Output pixels to a logical point, as the renderer scales them.
  float pixelScale = 1.0f;
  // The draws sent since the last count, as the renderer joins them: a run of draws from one texture
  // with one blending and clip is one call.
  long drawCalls = 0;
  SDL_Texture* lastTexture = nullptr;
  bool lastBlended = true;
  bool stateChanged = true;

  ~Impl() {
    frame.reset();  // what it holds is not drawn, and its pictures go first
    runs.reset();
    DropImages();
  }
  // The sprite pages' textures; the packed pages keep what they hold.
  void DropImages() {
    if (pages) pages->Clear();
  }
  void ForgetImages() {
    DropImages();
    if (atlas) atlas->Clear();
  }

  // The kept frame must not hold a texture about to go, nor keep pictures drawn from it.
  void BeforeDestroying() {
    if (!frame) return;
    frame->Send();
    frame->Forget();
  }

  // Ends a batched frame, its kept pictures forgotten when a page they were drawn from was emptied.
  void EndFrame() {
    if (!frame) return;
    if (atlas->emptied() != emptiedSeen) {
      emptiedSeen = atlas->emptied();
      frame->Forget();
    }
    frame->End();
  }

  // Plain: counts a call for each change of texture, blending or clip.
  void Note(SDL_Texture* texture, bool blended) {
    if (stateChanged || texture != lastTexture || blended != lastBlended) ++drawCalls;
    stateChanged = false;
    lastTexture = texture;
    lastBlended = blended;
  }

  SDL_FPoint ToScreen(Vector2 p) const { return {p.x, screenHeight - p.y}; }

  // Blended triangles from a texture (none: plain colour).
  void Submit(SDL_Texture* texture, const SDL_Vertex* v, int nv, const int* index, int ni) {
    if (frame) {
      frame->Add(texture, true, v, nv, index, ni);
      lastTexture = texture;
      return;
    }
    Note(texture, true);
    SDL_RenderGeometry(renderer, texture, v, nv, index, ni);
  }

  // Plain colour triangles written over what lies below.
  void SubmitOpaque(const SDL_Vertex* v, int nv, const int* index, int ni) {
    if (frame) {
      frame->Add(nullptr, false, v, nv, index, ni);
      lastTexture = nullptr;
      return;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    Note(nullptr, false);
    SDL_RenderGeometry(renderer, nullptr, v, nv, index, ni);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }

  // A plain box, batched: blended or written over.
  void SubmitBox(const Rect& r, const SDL_Color& col, bool blended) {
    const SDL_Vertex quad[4] = {{ToScreen({r.x, r.y}), col, {0, 0}},
                                {ToScreen({r.xMax(), r.y}), col, {0, 0}},
                                {ToScreen({r.xMax(), r.yMax()}), col, {0, 0}},
                                {ToScreen({r.x, r.yMax()}), col, {0, 0}}};
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (blended) {
      Submit(nullptr, quad, 4, kQuad, 6);
    } else {
      SubmitOpaque(quad, 4, kQuad, 6);
    }
  }

  // Whether a call whose pixels fall inside box can show; one that cannot is not sent to the renderer.
  bool Shows(const Rect& box) const { return DrawBounds::Reaches(box, visible); }

  // A large area of a colour with no see-through is written as is: the rasterizer need not read what
  // lies below, and the pixels come out the same as blending them. Small ones keep blending, so a run
  // of them stays one batch for the renderer.
  bool Opaque(const SDL_Color& col, float area) const { return col.a == 255 && area >= kOpaqueArea; }

  // Kept between draws, so a frame of shapes allocates nothing.
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;

  // Triangles of a fan from the first of count points, into idx.
  void FanIndices(size_t count) {
    idx.clear();
    for (int k = 1; k + 1 < static_cast<int>(count); ++k) {
      idx.push_back(0);
      idx.push_back(k);
      idx.push_back(k + 1);
    }
  }

  // A convex polygon (y-up points) filled with one colour, as a fan from its first point; area is
  // about the points it covers.
  void FillConvex(const std::vector<Vector2>& pts, const Color& c, float area = 0.0f) {
    if (pts.size() < 3 || c.a <= 0.0f) return;
    SDL_Color col = ToSdl(c);
    const bool opaque = Opaque(col, area);
    // Batched, a colour is drawn from the white texel of the page in use, so it joins the text and
    // pictures around it; a large opaque one is written without blending instead.
    SDL_Texture* tex = nullptr;
    SDL_FPoint uv{0, 0};
    if (atlas && !opaque && area <= kLargestPackedFill) {
      const AtlasPages::Entry& solid = atlas->Solid(lastTexture);
      tex = solid.texture;
      uv = {solid.u0, solid.v0};
    }
    verts.clear();
    for (Vector2 p : pts) verts.push_back({ToScreen(p), col, uv});
    FanIndices(pts.size());
    if (!opaque) {
      Submit(tex, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
      return;
    }
    SubmitOpaque(verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
  }

  // A textured fan: pts in y-up points, uvs over the whole picture with origin lower left.
  void FillTexturedFan(const TexturePart& part, const std::vector<Vector2>& pts, const std::vector<Vector2>& uvs,
                       const Color& tint) {
    if (pts.size() < 3) return;
    if (part.bands) {
      FillBandedFan(part, pts, uvs, tint);
      return;
    }
    SDL_Color col = ToSdl(tint);
    verts.clear();
    for (size_t k = 0; k < pts.size(); ++k) {
      // Kept within the texture: the renderer refuses a whole batch for one coordinate a rounding
      // error outside it (a fan cut at a band's edge).
      const float u = std::clamp(part.u0 + (part.u1 - part.u0) * uvs[k].x, 0.0f, 1.0f);
      const float v = std::clamp(part.v0 + (part.v1 - part.v0) * (1.0f - uvs[k].y), 0.0f, 1.0f);
      verts.push_back({ToScreen(pts[k]), col, {u, v}});
    }
    FanIndices(pts.size());
    Submit(part.texture, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
  }

  // A textured fan over a part that crosses bands: the polygon cut to each band's rows, from its texture.
  void FillBandedFan(const TexturePart& part, const std::vector<Vector2>& pts, const std::vector<Vector2>& uvs,
                     const Color& tint) {
    BandedDraws::Fan(*part.bands, part.v0, part.v1, pts, uvs,
                     [&](const std::vector<Vector2>& piece, const std::vector<Vector2>& pieceUvs, const BandedDraws::Slice& slice) {
                       FillTexturedFan(OnBand(part, slice), piece, pieceUvs, tint);
                     });
  }

  // The part drawn from one band's texture, over the rows the slice gives.
  static TexturePart OnBand(const TexturePart& part, const BandedDraws::Slice& slice) {
    TexturePart on = part;
    on.bands = nullptr;
    on.texture = slice.texture;
    on.v0 = slice.v0;
    on.v1 = slice.v1;
    return on;
  }

  // A part of a page over box (y-up), turned by degrees about pivot and mirrored as asked.
  void DrawPart(const TexturePart& part, const Rect& box, const SDL_Color& col, float degrees, Vector2 pivot,
                bool flipX, bool flipY) {
    if (part.bands) {
      DrawBandedPart(part, box, col, degrees, pivot, flipX, flipY);
      return;
    }
    float u0 = part.u0, u1 = part.u1, v0 = part.v0, v1 = part.v1;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    Vector2 corners[4] = {{box.x, box.y}, {box.xMax(), box.y}, {box.xMax(), box.yMax()}, {box.x, box.yMax()}};
    if (degrees != 0.0f) {
      const float rad = degrees * kPi / 180.0f;
      const float cosA = std::cos(rad), sinA = std::sin(rad);
      for (Vector2& p : corners) p = Outlines::Rotate(p, pivot, cosA, sinA);
    }
    // Lower left, lower right, upper right, upper left; v grows downwards.
    const SDL_Vertex verts[4] = {{ToScreen(corners[0]), col, {u0, v1}},
                                 {ToScreen(corners[1]), col, {u1, v1}},
                                 {ToScreen(corners[2]), col, {u1, v0}},
                                 {ToScreen(corners[3]), col, {u0, v0}}};
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    Submit(part.texture, verts, 4, kQuad, 6);
  }

  // Unbatched, a part that crosses bands of its page: each band's piece copied from its texture by its
  // source rectangle, the pieces' edges on whole output pixels so they meet without a line between.
  void CopyBanded(const TexturePart& part, const Rect& box, const SDL_Color& col, SDL_RendererFlip flip) {
    BandedDraws::Box(*part.bands, part.v0, part.v1, box, (flip & SDL_FLIP_VERTICAL) != 0,
                     [&](const Rect& piece, const BandedDraws::Slice& slice) {
                       int tw = 0, th = 0;
                       if (!slice.texture || SDL_QueryTexture(slice.texture, nullptr, nullptr, &tw, &th) != 0) return;
                       Note(slice.texture, true);
                       SDL_SetTextureColorMod(slice.texture, col.r, col.g, col.b);
                       SDL_SetTextureAlphaMod(slice.texture, col.a);
                       const float x0 = part.u0 * static_cast<float>(tw), y0 = slice.v0 * static_cast<float>(th);
                       const SDL_Rect source{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                                             std::max(1, static_cast<int>(std::lround(part.u1 * static_cast<float>(tw) - x0))),
                                             std::max(1, static_cast<int>(std::lround(slice.v1 * static_cast<float>(th) - y0)))};
                       const SDL_FRect dst = PixelRect(piece);
                       if (dst.w <= 0.0f) return;
                       OutputCut::Copy(renderer, slice.texture, source, dst, flip);
                     });
  }

  // A part that crosses bands of its page: the piece of box each band holds, from that band.
  void DrawBandedPart(const TexturePart& part, const Rect& box, const SDL_Color& col, float degrees, Vector2 pivot,
                      bool flipX, bool flipY) {
    BandedDraws::Box(*part.bands, part.v0, part.v1, box, flipY, [&](const Rect& piece, const BandedDraws::Slice& slice) {
      DrawPart(OnBand(part, slice), piece, col, degrees, pivot, flipX, flipY);
    });
  }

  // A disc stretched over box, or a box with rounded corners: one quad from its mask, turned about
  // the box's centre. False when there is no mask for it (plain painter, or too large to stay sharp).
  bool DrawDisc(const Rect& box, const Color& c, float degrees) {
    if (!masks) return false;
    return DrawMask(masks->Disc(box.width * pixelScale, box.height * pixelScale, lastTexture), box, c, degrees);
  }
  bool DrawRoundedBox(const Rect& box, float radius, const Color& c, float degrees) {
    if (!masks) return false;
    radius = std::min({radius, box.width * 0.5f, box.height * 0.5f}) * pixelScale;
    if (radius < 1.0f) return false;
    const AtlasPages::Entry* mask =
        masks->RoundedBox(box.width * pixelScale, box.height * pixelScale, radius, lastTexture);
    return DrawMask(mask, box, c, degrees);
  }
  bool DrawMask(const AtlasPages::Entry* mask, const Rect& box, const Color& c, float degrees) {
    if (!mask) return false;
    DrawPart(PartOf(*mask), box, ToSdl(c), degrees, box.center(), false, false);
    return true;
  }

  // Whether a box's edges fall on whole pixels of the output.
  bool OnPixels(const Rect& b) const {
    const auto whole = [this](float v) { return std::fabs(v * pixelScale - std::round(v * pixelScale)) < 0.01f; };
    return whole(b.x) && whole(b.y) && whole(b.xMax()) && whole(b.yMax());
  }

  SDL_FRect ScreenRect(const Rect& r) const { return {r.x, screenHeight - r.yMax(), r.width, r.height}; }

  // The software renderer cuts a copy's place and its size to whole pixels each on its own, so a cell
  // of a sliced picture that starts between pixels loses its last column, and the background shows as
  // a line at the inset. Here the edges go on whole output pixels, each shared with the neighbour's,
  // a hair past the pixel so that cut keeps them; empty when the cell covers no pixel.
  SDL_FRect PixelRect(const Rect& r) const {
    const float k = pixelScale > 0.0f ? pixelScale : 1.0f;
    const float left = std::round(r.x * k), right = std::round(r.xMax() * k);
    const float top = std::round((screenHeight - r.yMax()) * k), bottom = std::round((screenHeight - r.y) * k);
    constexpr float kHair = 1.0f / 64.0f;
    if (right <= left || bottom <= top) return {0.0f, 0.0f, 0.0f, 0.0f};
    return {(left + kHair) / k, (top + kHair) / k, (right - left + kHair) / k, (bottom - top + kHair) / k};
  }

  // The picture of a sprite: its part of its page's texture, made once the page's pixels have been
  // decoded off the main thread. None while the page is still being read (waiting is then set, and
  // nothing is drawn) or when the sprite has no page or its page cannot be read (its placeholder).
  // drawn: the points the sprite's picture is drawn over (its place on its page stretched to them);
  // none: its size is not known, and a page keeps all its pixels. onPixels: every edge of the draw
  // falls on a whole pixel of the output, unturned.
  const TexturePart* Image(const Sprite& s, bool* waiting = nullptr, Vector2 drawn = {}, bool onPixels = false) {
    if (waiting) *waiting = false;
    std::string fileKey;
    const std::string* file = &s.page;
    if (file->empty()) {
      if (s.file.empty()) return nullptr;
      std::filesystem::path path(s.file);
      if (path.is_relative()) path = std::filesystem::path(Resources::resourcesDir()) / path;
      fileKey = path.string();
      file = &fileKey;
    }
    const Rect& r = s.pageRect;
    const bool whole = r.width <= 0.0f || r.height <= 0.0f;
    // A picture of its own file is kept whole; a page's, at the size the window shows it.
    const PageTexture* found = pages->Find(*file, waiting, whole ? Rect{} : r, drawn * pixelScale, onPixels);
    if (!found) return nullptr;
    const PageTexture& page = *found;
    const float pw = static_cast<float>(page.width), ph = static_cast<float>(page.height);
    // Its place on the textures, which may hold only a part of the page (a picture cut out of it).
    const float x = r.x - static_cast<float>(page.x), y = r.y - static_cast<float>(page.y);
    // Its size in the texture's own pixels, which a copy's source rectangle counts in.
    const int shrink = std::max(1, page.shrink);
    part = {page.texture(), whole ? 0.0f : x / pw, whole ? 0.0f : y / ph, whole ? 1.0f : (x + r.width) / pw,
            whole ? 1.0f : (y + r.height) / ph, (whole ? page.width : static_cast<int>(r.width)) / shrink,
            (whole ? page.height : static_cast<int>(r.height)) / shrink, true, nullptr};
    if (page.bands.size() > 1) {
      // Within one band the sprite draws from that band's texture, else from each band it crosses.
      if (const std::optional<BandedDraws::Slice> one = BandedDraws::Within(page, part.v0, part.v1)) {
        part = OnBand(part, *one);
      } else {
        part.texture = nullptr;
        part.bands = &page;
      }
    }
    return &part;
  }

  // A white picture of one text run, tinted when drawn: drawn ahead by the worker, or drawn now; none
  // without a font.
  std::optional<TexturePart> Run(const TextRun& run) {
    std::string key = RunTextures::Key(run);
    if (atlas) {
      if (const AtlasPages::Entry* e = atlas->Find(key)) return PartOf(*e);
    }
    if (const RunTextures::Entry* e = runs->Find(key)) return TexturePart{e->texture, 0, 0, 1, 1, e->width, e->height, false};
    SDL_Surface* surface = RunTextures::Picture(run, key);
    if (!surface) return std::nullopt;
    if (const AtlasPages::Entry* e = atlas ? atlas->Add(key, surface) : nullptr) {
      SDL_FreeSurface(surface);
      return PartOf(*e);
    }
    const RunTextures::Entry* e = runs->Add(key, surface);
    SDL_FreeSurface(surface);
    if (!e) return std::nullopt;
    return TexturePart{e->texture, 0, 0, 1, 1, e->width, e->height, false};
  }

  void DrawRunTexture(const TexturePart& rt, float x, float yBottom, const Color& c, float rotation, Vector2 pivot) {
    SDL_Color col = ToSdl(c);
    if (col.a == 0) return;
    const float w = static_cast<float>(rt.width), h = static_cast<float>(rt.height);
    if (rt.packed || frame) {
      // Unturned runs sit on whole pixels, as the copies below do.
      Rect box = rotation == 0.0f ? Rect(std::round(x), screenHeight - std::round(screenHeight - (yBottom + h)) - h, w, h)
                                  : Rect(x, yBottom, w, h);
      DrawPart(rt, box, col, rotation, pivot, false, false);
      return;
    }
    SDL_SetTextureColorMod(rt.texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(rt.texture, col.a);
    SDL_FRect dst{x, screenHeight - (yBottom + h), w, h};
    Note(rt.texture, true);
    if (rotation == 0.0f) {
      dst.x = std::round(dst.x);
      dst.y = std::round(dst.y);
      SDL_RenderCopyF(renderer, rt.texture, nullptr, &dst);
    } else {
      SDL_FPoint centre{pivot.x - dst.x, (screenHeight - pivot.y) - dst.y};
      SDL_RenderCopyExF(renderer, rt.texture, nullptr, &dst, -rotation, &centre, SDL_FLIP_NONE);
    }
  }

  void DrawLayout(const TextLayoutResult& text, Vector2 origin, const TextStyle& style, float alpha, float rotation,
                  Vector2 pivot) {
    for (const TextRun& run : text.runs) {
      if (run.text.empty()) continue;
      float x = origin.x + run.position.x;
      float y = origin.y + run.position.y;
      Color c = run.color;
      c.a *= alpha;
      std::optional<TexturePart> rt = Run(run);
      if (!rt) {
        // No font: a faint bar where the words would be, so the layout still shows.
        Color bar = c;
        bar.a *= 0.3f;
        FillConvex({{x, y}, {x + run.width, y}, {x + run.width, y + run.height}, {x, y + run.height}}, bar);
        continue;
      }
      if (style.outline) {
        Color oc = style.outlineColor;
        oc.a *= alpha;
        float w = style.outlineWidth;
        const Vector2 offsets[8] = {{-w, 0}, {w, 0}, {0, -w}, {0, w}, {-w, -w}, {w, -w}, {-w, w}, {w, w}};
        for (Vector2 o : offsets) DrawRunTexture(*rt, x + o.x, y + o.y, oc, rotation, pivot);
      }
      DrawRunTexture(*rt, x, y, c, rotation, pivot);
    }
  }

  void ApplyClip() {
    if (clips.empty()) {
      if (frame) {
        frame->SetClip(false, 0, 0, 0, 0);
      } else {
        SDL_RenderSetClipRect(renderer, nullptr);
      }
      visible = {0.0f, 0.0f, screenWidth, screenHeight};
    } else {
      const SDL_Rect& c = clips.back();
      if (frame) {
        frame->SetClip(true, c.x, c.y, c.w, c.h);
      } else {
        SDL_RenderSetClipRect(renderer, &c);
      }
      visible = {static_cast<float>(c.x), screenHeight - static_cast<float>(c.y + c.h), static_cast<float>(c.w),
                 static_cast<float>(c.h)};
    }
    stateChanged = true;
  }
};

SdlPainter::SdlPainter(SDL_Renderer* renderer, float screenHeight, bool batched) : impl_(std::make_unique<Impl>()) {
  impl_->renderer = renderer;
  impl_->pages = std::make_unique<SpritePageTextures>(renderer, [impl = impl_.get()] { impl->BeforeDestroying(); });
  impl_->runs = std::make_unique<RunTextures>(renderer, [impl = impl_.get()] { impl->BeforeDestroying(); });
  if (batched) {
    impl_->atlas = std::make_unique<AtlasPages>(renderer);
    if (!impl_->atlas->ok()) impl_->atlas.reset();
    if (impl_->atlas) {
      impl_->masks = std::make_unique<ShapeMasks>(*impl_->atlas);
      impl_->frame = std::make_unique<RetainedFrame>(renderer);
    }
  }
  impl_->screenHeight = screenHeight;
  int w = 0, h = 0;
  SDL_RenderGetLogicalSize(renderer, &w, &h);
  if (w == 0 || h == 0) SDL_GetRendererOutputSize(renderer, &w, &h);
  if (w > 0) impl_->screenWidth = static_cast<float>(w);
  impl_->visible = {0.0f, 0.0f, impl_->screenWidth, screenHeight};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlPainter::~SdlPainter() = default;

void SdlPainter::ForgetImages() { impl_->ForgetImages(); }

void SdlPainter::SetUploadBudget(size_t bytesPerFrame) { impl_->pages->SetUploadBudget(bytesPerFrame); }

bool SdlPainter::AllDrawn() const { return !impl_->pages->waited(); }

bool SdlPainter::MakeReady(const Sprite& s, const Rect& box) {
  if (!impl_->Shows(box)) return true;
  bool waiting = false;
  impl_->Image(s, &waiting, {box.width, box.height}, impl_->OnPixels(box));
  return !waiting;
}

void SdlPainter::Flush() { impl_->EndFrame(); }

long SdlPainter::TakeDrawCalls() {
  if (impl_->frame) {
    impl_->EndFrame();
    return impl_->frame->TakeDrawCalls();
  }
  const long n = impl_->drawCalls;
  impl_->drawCalls = 0;
  return n;
}

void SdlPainter::Clear(const Color& c) {
  // Every frame starts with a clear.
  impl_->NextFrame();
  if (impl_->atlas) impl_->atlas->NextFrame();
  if (impl_->masks) impl_->masks->NextFrame();
  float scaleX = 1.0f, scaleY = 1.0f;
  SDL_RenderGetScale(impl_->renderer, &scaleX, &scaleY);
  impl_->pixelScale = std::min(scaleX, scaleY);
  impl_->stateChanged = true;
  ++impl_->drawCalls;
  SDL_Color col = ToSdl(c);
  int w = 0, h = 0, outW = 0, outH = 0;
  SDL_RenderGetLogicalSize(impl_->renderer, &w, &h);
  SDL_GetRendererOutputSize(impl_->renderer, &outW, &outH);
  if (w == 0 || h == 0) {
    w = outW;
    h = outH;
  }
  // A picture that fills the output exactly is one clear; elsewhere black bars go where the output
  // is not 9:16 and the picture itself gets the colour.
  const bool letterboxed = static_cast<long>(outW) * h != static_cast<long>(outH) * w;
  if (impl_->frame) {
    impl_->EndFrame();
    impl_->frame->Begin(col.r, col.g, col.b, letterboxed, w, h);
    return;
  }
  if (!letterboxed) {
    SDL_SetRenderDrawColor(impl_->renderer, col.r, col.g, col.b, 255);
    SDL_RenderClear(impl_->renderer);
    return;
  }
  SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
  SDL_RenderClear(impl_->renderer);
  SDL_SetRenderDrawColor(impl_->renderer, col.r, col.g, col.b, 255);
  SDL_Rect all{0, 0, w, h};
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(impl_->renderer, &all);
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
}

void SdlPainter::FillRect(const Rect& r, const Color& c, float cornerRadius) {
  if (r.width <= 0 || r.height <= 0 || c.a <= 0 || !impl_->Shows(r)) return;
  if (cornerRadius > 0.5f) {
    if (impl_->DrawRoundedBox(r, cornerRadius, c, 0.0f)) return;
    impl_->FillConvex(Outlines::RoundedBox(r, cornerRadius), c, r.width * r.height);
    return;
  }
  SDL_Color col = ToSdl(c);
  const bool opaque = impl_->Opaque(col, r.width * r.height);
  if (impl_->atlas && !opaque && r.width * r.height <= kLargestPackedFill) {
    impl_->FillConvex(Outlines::RoundedBox(r, 0.0f), c, r.width * r.height);
    return;
  }
  if (impl_->frame) {
    impl_->SubmitBox(r, col, !opaque);
    return;
  }
  SDL_SetRenderDrawColor(impl_->renderer, col.r, col.g, col.b, col.a);
  SDL_FRect dst = impl_->ScreenRect(r);
  impl_->Note(nullptr, !opaque);
  if (opaque) SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(impl_->renderer, &dst);
  if (opaque) SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
}

void SdlPainter::StrokeRect(const Rect& r, const Color& c, float width) {
  if (r.width <= 0 || r.height <= 0) return;
  width = std::min({width, r.width * 0.5f, r.height * 0.5f});
  FillRect({r.x, r.y, r.width, width}, c);
  FillRect({r.x, r.yMax() - width, r.width, width}, c);
  FillRect({r.x, r.y + width, width, r.height - 2 * width}, c);
  FillRect({r.xMax() - width, r.y + width, width, r.height - 2 * width}, c);
}

void SdlPainter::FillCircle(Vector2 center, float radius, const Color& c) {
  const Rect box{center.x - radius, center.y - radius, radius * 2, radius * 2};
  if (radius <= 0 || c.a <= 0 || !impl_->Shows(box)) return;
  if (impl_->DrawDisc(box, c, 0.0f)) return;
  impl_->FillConvex(Outlines::Ellipse(box), c, radius * radius * 4.0f);
}

void SdlPainter::DrawSprite(const Sprite& s, const Rect& r, const Color& tint, float rotationDegrees,
                            const SpriteDrawOptions& options) {
  if (r.width == 0 || r.height == 0) return;
  // A negative size mirrors the picture, as a negative scale does; a flip on top mirrors it back.
  Rect box = r;
  int flip = SDL_FLIP_NONE;
  if (box.width < 0) { box.x += box.width; box.width = -box.width; flip ^= SDL_FLIP_HORIZONTAL; }
  if (box.height < 0) { box.y += box.height; box.height = -box.height; flip ^= SDL_FLIP_VERTICAL; }
  if (options.flipX) flip ^= SDL_FLIP_HORIZONTAL;
  if (options.flipY) flip ^= SDL_FLIP_VERTICAL;
  if (!impl_->Shows(DrawBounds::Rotated(box, rotationDegrees))) return;

  bool waiting = false;
  if (const TexturePart* image =
          impl_->Image(s, &waiting, {box.width, box.height}, rotationDegrees == 0.0f && impl_->OnPixels(box))) {
    SDL_Color col = ToSdl(tint);
    if (impl_->frame) {
      impl_->DrawPart(*image, box, col, rotationDegrees, box.center(), (flip & SDL_FLIP_HORIZONTAL) != 0,
                      (flip & SDL_FLIP_VERTICAL) != 0);
      return;
    }
    if (image->bands) {
      // Across bands of its page, unturned, each band's piece is copied as a whole picture is.
      if (rotationDegrees == 0.0f) {
        impl_->CopyBanded(*image, box, col, static_cast<SDL_RendererFlip>(flip));
      } else {
        impl_->DrawPart(*image, box, col, rotationDegrees, box.center(), (flip & SDL_FLIP_HORIZONTAL) != 0,
                        (flip & SDL_FLIP_VERTICAL) != 0);
      }
      return;
    }
    // Unbatched, a picture is copied (its part of a page by its source rectangle): the software
    // renderer's triangles leave a seam across a large picture, as the floor of a room.
    impl_->Note(image->texture, true);
    SDL_SetTextureColorMod(image->texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(image->texture, col.a);
    SDL_FRect dst = impl_->ScreenRect(box);
    SDL_Rect source{};
    const SDL_Rect* from = nullptr;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(image->texture, nullptr, nullptr, &tw, &th) != 0) return;
    if (image->packed) {
      source = {static_cast<int>(std::lround(image->u0 * static_cast<float>(tw))),
                static_cast<int>(std::lround(image->v0 * static_cast<float>(th))), image->width, image->height};
      from = &source;
    }
    if (rotationDegrees == 0.0f) {
      OutputCut::Copy(impl_->renderer, image->texture, from ? source : SDL_Rect{0, 0, tw, th}, dst, static_cast<SDL_RendererFlip>(flip));
      return;
    }
    SDL_RenderCopyExF(impl_->renderer, image->texture, from, &dst, -rotationDegrees, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    return;
  }
  // Its page comes in a frame or two; a placeholder flashing first would only distract.
  if (waiting) return;

  // The placeholder: the sprite's colour and shape, with its label on it.
  Color fill = s.color * tint;
  const Vector2 pivot = box.center();
  const bool masked = fill.a > 0.0f && ((s.shape == Sprite::Shape::Circle && impl_->DrawDisc(box, fill, rotationDegrees)) ||
                                        (s.shape == Sprite::Shape::RoundedBox &&
                                         impl_->DrawRoundedBox(box, s.cornerRadius, fill, rotationDegrees)));
  if (!masked) {
    std::vector<Vector2> outline;
    switch (s.shape) {
      case Sprite::Shape::Circle: outline = Outlines::Ellipse(box); break;
      case Sprite::Shape::Box: outline = Outlines::RoundedBox(box, 0.0f); break;
      case Sprite::Shape::RoundedBox: outline = Outlines::RoundedBox(box, s.cornerRadius); break;
    }
    if (rotationDegrees != 0.0f) {
      const float rad = rotationDegrees * kPi / 180.0f;
      const float cosA = std::cos(rad), sinA = std::sin(rad);
      for (Vector2& p : outline) p = Outlines::Rotate(p, pivot, cosA, sinA);
    }
    impl_->FillConvex(outline, fill, box.width * box.height);
  }

  if (!options.showLabel) return;
  const std::string label = PlaceholderLabel::Of(s);
  if (label.empty() || box.width < 12.0f || box.height < 10.0f || fill.a <= 0.02f) return;
  const PlaceholderText words = PlaceholderText::Fit(label, box, fill);
  // A little faded, so a widget's own text drawn over the picture stays the one that reads.
  impl_->DrawLayout(words.text, words.origin, words.style, fill.a * 0.7f, rotationDegrees, pivot);
}

void SdlPainter::DrawSpriteRegion(const Sprite& s, const Rect& r, const Rect& uv, const Color& tint) {
  if (!impl_->Shows(DrawBounds::Normalized(r))) return;
  bool waiting = false;
  // The whole picture would be drawn over r stretched by the region's share of it.
  const Vector2 drawn = uv.width > 0.0f && uv.height > 0.0f ? Vector2{r.width / uv.width, r.height / uv.height} : Vector2{};
  const Rect picture{r.x - uv.x * drawn.x, r.y - uv.y * drawn.y, drawn.x, drawn.y};
  const TexturePart* image = impl_->Image(s, &waiting, drawn, impl_->OnPixels(r) && impl_->OnPixels(picture));
  if (!image) {
    if (!waiting) DrawSprite(s, r, tint);
    return;
  }
  std::vector<Vector2> pts{{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
  std::vector<Vector2> uvs{{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
  impl_->FillTexturedFan(*image, pts, uvs, tint);
}

void SdlPainter::DrawSpriteSliced(const Sprite& s, const Rect& r, const Color& tint, float insetScale) {
  if (r.width <= 0 || r.height <= 0 || !impl_->Shows(r)) return;
  bool waiting = false;
  // The insets are drawn at insetScale of the picture's pixels (the middle stretched between them).
  const float inset = insetScale > 0.0f ? insetScale : 1.0f;
  const Rect middle{r.x + s.border.left, r.y + s.border.bottom, r.width - s.border.left - s.border.right,
                    r.height - s.border.bottom - s.border.top};
  const TexturePart* found = impl_->Image(s, &waiting, {s.pageRect.width * inset, s.pageRect.height * inset},
                                          inset == 1.0f && impl_->OnPixels(r) && impl_->OnPixels(middle));
  if (!found) {
    if (!waiting) DrawSprite(s, r, tint);
    return;
  }
  const TexturePart image = *found;
  const SDL_Color col = ToSdl(tint);
  int tw = 0, th = 0;
  // Across bands of its page each cell goes as triangles cut to the bands, as a batched painter draws.
  const bool parts = impl_->frame || image.bands;
  if (!parts) {
    if (SDL_QueryTexture(image.texture, nullptr, nullptr, &tw, &th) != 0) return;
    impl_->Note(image.texture, true);
    SDL_SetTextureColorMod(image.texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(image.texture, col.a);
  }
  for (const NineSlice::Cell& c : NineSlice::Cut(r, s.size, s.border, insetScale)) {
    // The cell's part of the page; v grows downwards there.
    TexturePart cell = image;
    cell.u0 = image.u0 + (image.u1 - image.u0) * c.uv.x;
    cell.u1 = image.u0 + (image.u1 - image.u0) * c.uv.xMax();
    cell.v0 = image.v0 + (image.v1 - image.v0) * (1.0f - c.uv.yMax());
    cell.v1 = image.v0 + (image.v1 - image.v0) * (1.0f - c.uv.y);
    if (parts) {
      impl_->DrawPart(cell, c.screen, col, 0.0f, c.screen.center(), false, false);
      continue;
    }
    // Unbatched, each cell is copied from its source rectangle, as a whole picture is.
    const SDL_FRect dst = impl_->PixelRect(c.screen);
    if (dst.w <= 0.0f) continue;
    const float x0 = cell.u0 * static_cast<float>(tw), y0 = cell.v0 * static_cast<float>(th);
    const SDL_Rect source{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                          std::max(1, static_cast<int>(std::lround(cell.u1 * static_cast<float>(tw) - x0))),
                          std::max(1, static_cast<int>(std::lround(cell.v1 * static_cast<float>(th) - y0)))};
    SDL_RenderCopyF(impl_->renderer, image.texture, &source, &dst);
  }
}

void SdlPainter::DrawRadial(const Sprite& s, const Rect& r, const Color& tint, float fill) {
  if (fill <= 0.0f || r.width <= 0 || r.height <= 0 || !impl_->Shows(r)) return;
  if (fill >= 1.0f) {
    DrawSprite(s, r, tint);
    return;
  }
  const Vector2 c = r.center();
  const float rx = r.width * 0.5f, ry = r.height * 0.5f;
  const bool round = s.shape == Sprite::Shape::Circle;
  // Angles (y-up, counter-clockwise from +x) from the top, going clockwise.
  const float start = 0.5f * kPi;
  const float end = start - 2.0f * kPi * fill;
  std::vector<float> angles;
  const int steps = std::max(2, static_cast<int>(std::ceil(fill * 120.0f)));
  for (int k = 0; k <= steps; ++k) angles.push_back(start + (end - start) * static_cast<float>(k) / steps);
  if (!round) {
    // The box's corners must be on the outline exactly.
    const float ca = std::atan2(ry, rx);
    for (float corner : {ca, kPi - ca, -ca, -kPi + ca, ca - 2 * kPi, kPi - ca - 2 * kPi, -ca - 2 * kPi}) {
      if (corner < start && corner > end) angles.push_back(corner);
    }
    std::sort(angles.begin(), angles.end(), std::greater<float>());
  }
  std::vector<Vector2> pts{c};
  for (float a : angles) {
    float dx = std::cos(a), dy = std::sin(a);
    if (round) {
      pts.push_back({c.x + dx * rx, c.y + dy * ry});
    } else {
      float t = std::min(std::abs(dx) > 1e-6f ? rx / std::abs(dx) : 1e9f, std::abs(dy) > 1e-6f ? ry / std::abs(dy) : 1e9f);
      pts.push_back({c.x + dx * t, c.y + dy * t});
    }
  }
  bool waiting = false;
  if (const TexturePart* image = impl_->Image(s, &waiting, {r.width, r.height}, impl_->OnPixels(r))) {
    std::vector<Vector2> uvs;
    for (Vector2 p : pts) uvs.push_back({(p.x - r.x) / r.width, (p.y - r.y) / r.height});
    impl_->FillTexturedFan(*image, pts, uvs, tint);
    return;
  }
  if (waiting) return;
  impl_->FillConvex(pts, s.color * tint, r.width * r.height);  // a fan from the centre works for any part of a turn
}

void SdlPainter::DrawText(const TextLayoutResult& text, Vector2 origin, const TextStyle& style, float alpha,
                          float rotationDegrees, Vector2 pivot) {
  const float outline = style.outline ? style.outlineWidth : 0.0f;
  if (!impl_->Shows(DrawBounds::Text(text, origin, outline, rotationDegrees, pivot))) return;
  impl_->DrawLayout(text, origin, style, alpha, rotationDegrees, pivot);
}

void SdlPainter::PushClip(const Rect& r) {
  int x0 = static_cast<int>(std::floor(r.x));
  int y0 = static_cast<int>(std::floor(impl_->screenHeight - r.yMax()));
  int x1 = static_cast<int>(std::ceil(r.xMax()));
  int y1 = static_cast<int>(std::ceil(impl_->screenHeight - r.y));
  if (!impl_->clips.empty()) {
    const SDL_Rect& o = impl_->clips.back();
    x0 = std::max(x0, o.x);
    y0 = std::max(y0, o.y);
    x1 = std::min(x1, o.x + o.w);
    y1 = std::min(y1, o.y + o.h);
  }
  impl_->clips.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
  impl_->ApplyClip();
}

void SdlPainter::PopClip() {
  if (!impl_->clips.empty()) impl_->clips.pop_back();
  impl_->ApplyClip();
}

}  // namespace engine
