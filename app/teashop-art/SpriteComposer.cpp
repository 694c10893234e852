/*
 * Draws a sprite's layers onto a cairo image and copies the result out as a Picture. Compose takes
 * the layers in order and hands each to the drawing method of its kind: parts and texts become SVG
 * rendered by librsvg, while glyphs are FreeType bitmaps painted as cairo surfaces. Part texts and
 * cropped glyphs are cached in Impl for the composer's lifetime. The first layer that fails stops
 * the drawing, and its reason comes back through error. Glyph layers need the font face opened by
 * the constructor, so ask ok first.
 */
#include "app/teashop-art/SpriteComposer.h"

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The colour a part takes when its recipe names none: the warm paper of the game's style.
const Rgba kDefaultTint{0.91f, 0.79f, 0.63f, 1.0f};

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The search goes on after the inserted text, so a replacement that itself contains from is not
// replaced again. from must not be empty.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

// Working byte by byte suits UTF-8, since the bytes of longer sequences are 0x80 or above and
// cannot match these characters.
std::string XmlEscaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The code points of UTF-8 text; a broken sequence ends it.
std::vector<uint32_t> CodePoints(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length, and 0 marks one that cannot start a sequence. E2 98 95 has
    // length 3: the lead leaves 2, and two shifts by 6 bits give 0x98, then 0x2615.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) break;
    uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// Owns one cairo surface and releases it on every way out of a scope. Copying is barred because
// two owners would release it twice.
struct Surface {
  cairo_surface_t* s = nullptr;
  explicit Surface(cairo_surface_t* surface) : s(surface) {}
  ~Surface() {
    if (s) cairo_surface_destroy(s);
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
};

std::unique_ptr<Picture> PictureOf(cairo_surface_t* surface) {
  // Pending drawing has to reach the memory before the pixels are read directly.
  cairo_surface_flush(surface);
  auto pic = std::make_unique<Picture>();
  pic->width = cairo_image_surface_get_width(surface);
  pic->height = cairo_image_surface_get_height(surface);
  pic->pixels.resize(static_cast<size_t>(pic->width) * pic->height);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Rows are copied one by one because cairo may pad a row to a stride longer than width * 4,
  // while Picture packs its rows without padding.
  for (int y = 0; y < pic->height; ++y) {
    std::memcpy(&pic->pixels[static_cast<size_t>(y) * pic->width], data + static_cast<size_t>(y) * stride,
                static_cast<size_t>(pic->width) * 4);
  }
  return pic;
}

// Draws an SVG document over the viewport, as librsvg places it there.
bool RenderSvg(cairo_t* cr, const std::string& svg, double x, double y, double w, double h, std::string& error) {
  GError* gerror = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &gerror);
  if (!handle) {
    // The message is copied into error before the GError that holds it is freed.
    error = gerror ? gerror->message : "unreadable SVG";
    if (gerror) g_error_free(gerror);
    return false;
  }
  const RsvgRectangle viewport{x, y, w, h};
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
  if (!drawn) {
    error = gerror ? gerror->message : "the SVG could not be drawn";
    if (gerror) g_error_free(gerror);
  }
  g_object_unref(handle);
  return drawn;
}

}  // namespace

struct SpriteComposer::Impl {
  std::filesystem::path partsDir;
  std::string textFont;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::string fontError;
  std::map<std::string, std::string> parts;             // name -> SVG text
  std::map<uint32_t, cairo_surface_t*> glyphs;          // cropped to their drawn pixels

  // The face belongs to the library, so it is released first.
  ~Impl() {
    for (auto& [k, s] : glyphs) cairo_surface_destroy(s);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }

  // The pointer leads into the map, whose entries stay where they are as others are added, so it
  // remains good for the life of Impl. Callers copy the text before changing it.
  const std::string* Part(const std::string& name, std::string& error) {
    if (auto it = parts.find(name); it != parts.end()) return &it->second;
    const std::filesystem::path file = partsDir / (name + ".svg");
    if (!std::filesystem::is_regular_file(file)) {
      error = "no part '" + name + "' (" + file.string() + ")";
      return nullptr;
    }
    return &(parts[name] = ReadAll(file));
  }

  // The glyph's colour picture at the font's own size, cropped to what it draws; none when the font
  // has no such glyph.
  cairo_surface_t* Glyph(uint32_t cp, std::string& error) {
    // The surface returned stays owned by the cache; callers must not destroy it.
    if (auto it = glyphs.find(cp); it != glyphs.end()) return it->second;
    const FT_UInt index = FT_Get_Char_Index(face, cp);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "U+%04X", cp);
      error = std::string("the emoji font has no colour glyph ") + buf;
      return nullptr;
    }
    const FT_Bitmap& bm = face->glyph->bitmap;
    const int bw = static_cast<int>(bm.width), bh = static_cast<int>(bm.rows);
    // The box starts inside out, so the first pixel that counts sets all four sides. Pixels with
    // alpha of 8 or less are passed over, and x1 still at -1 afterwards means nothing was found.
    // Columns 3 to 10 give a width of 8.
    int x0 = bw, y0 = bh, x1 = -1, y1 = -1;
    for (int y = 0; y < bh; ++y) {
      for (int x = 0; x < bw; ++x) {
        if (bm.buffer[y * bm.pitch + x * 4 + 3] > 8) {
          x0 = std::min(x0, x);
          y0 = std::min(y0, y);
          x1 = std::max(x1, x);
          y1 = std::max(y1, y);
        }
      }
    }
    if (x1 < 0) {
      error = "an empty glyph";
      return nullptr;
    }
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // The pixels are copied because the face has one glyph slot, which the next load overwrites.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // FreeType's colour bitmaps are premultiplied BGRA, which is cairo's ARGB32 on this byte order.
    for (int y = 0; y < h; ++y) std::memcpy(data + y * stride, bm.buffer + (y + y0) * bm.pitch + x0 * 4, static_cast<size_t>(w) * 4);
    cairo_surface_mark_dirty(s);
    glyphs[cp] = s;
    return s;
  }

  // A copy of the glyph in shades of one colour: its light and shade kept, its hues replaced.
  static cairo_surface_t* Recoloured(cairo_surface_t* src, const Rgba& tint) {
    const int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    const int ss = cairo_image_surface_get_stride(src), ds = cairo_image_surface_get_stride(s);
    const unsigned char* in = cairo_image_surface_get_data(src);
    unsigned char* out = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const unsigned char* p = in + y * ss + x * 4;
        unsigned char* q = out + y * ds + x * 4;
        const double a = p[3] / 255.0;
        // Clear pixels are settled here, as the next step divides by alpha to undo the
        // premultiplying.
        if (a <= 0.0) {
          std::memset(q, 0, 4);
          continue;
        }
        const double b = p[0] / 255.0 / a, g = p[1] / 255.0 / a, r = p[2] / 255.0 / a;
        const double l = std::clamp(0.299 * r + 0.587 * g + 0.114 * b, 0.0, 1.0);
        // Dark lines stay dark, the body takes the colour, the brightest highlights go towards white.
        const double shade = 0.25 + 1.0 * l;
        // White sets in above a lightness of 0.82 and reaches 0.6 at 1. There shade is 1.25, so an
        // opaque pixel with a tint channel of 0.4 goes to 0.5, then 0.5 + 0.5 * 0.6 = 0.8, stored
        // as 204.
        const double white = std::max(0.0, (l - 0.82) / 0.18) * 0.6;
        auto channel = [&](double t) {
          const double v = std::clamp(t * shade, 0.0, 1.0);
          return static_cast<unsigned char>(std::lround((v + (1.0 - v) * white) * a * 255.0));
        };
        q[0] = channel(tint.b);
        q[1] = channel(tint.g);
        q[2] = channel(tint.r);
        q[3] = p[3];
      }
    }
    cairo_surface_mark_dirty(s);
    return s;
  }

  // Turns and mirrors about the layer's centre; the caller's save and restore undo it.
  static void Place(cairo_t* cr, const ArtLayer& layer, double cx, double cy) {
    // Cairo applies the last transform to the drawing first, so a layer is mirrored before it is
    // turned. With y pointing down, a positive angle turns clockwise.
    cairo_translate(cr, cx, cy);
    if (layer.degrees != 0.0) cairo_rotate(cr, layer.degrees * kPi / 180.0);
    if (layer.flip) cairo_scale(cr, -1.0, 1.0);
    cairo_translate(cr, -cx, -cy);
  }

  bool DrawPart(cairo_t* cr, const ArtLayer& layer, int w, int h, std::string& error) {
    const std::string* text = Part(layer.what, error);
    if (!text) return false;
    const Rgba tint = layer.tint.value_or(kDefaultTint);
    // The markers are filled in on a copy, so the cached text can be coloured anew for another
    // layer. All four colours derive from the one tint.
    std::string svg = *text;
    ReplaceAll(svg, "#TINT", HexOf(tint));
    ReplaceAll(svg, "#SHADE", HexOf(Rgba::Lerp(tint, Rgba::black(), 0.28f)));
    ReplaceAll(svg, "#DEEP", HexOf(Rgba::Lerp(tint, Rgba::black(), 0.55f)));
    ReplaceAll(svg, "#LIGHT", HexOf(Rgba::Lerp(tint, Rgba::white(), 0.45f)));
    // A full part is drawn without Place, so its turn, flip, centre and size do not come into it.
    if (layer.full) {
      if (!RenderSvg(cr, svg, 0, 0, w, h, error)) return false;
      return true;
    }
    // On a 64 by 48 sprite, "@0.5,0.55,0.8" gives a side of 38.4 centred on (32, 26.4), so the box
    // starts at (12.8, 7.2).
    const double side = layer.size * std::min(w, h);
    const double cx = layer.cx * w, cy = layer.cy * h;
    Place(cr, layer, cx, cy);
    return RenderSvg(cr, svg, cx - side / 2, cy - side / 2, side, side, error);
  }

  bool DrawGlyph(cairo_t* cr, const ArtLayer& layer, int w, int h, std::string& error) {
    uint32_t cp = 0;
    // Takes the first code point that is not the variation selector U+FE0F; those after it are
    // ignored.
    for (uint32_t c : CodePoints(layer.what)) {
      if (c != 0xFE0F) {
        cp = c;
        break;
      }
    }
    if (cp == 0) {
      error = "no glyph in '" + layer.what + "'";
      return false;
    }
    cairo_surface_t* glyph = Glyph(cp, error);
    if (!glyph) return false;
    cairo_surface_t* drawn = layer.tint ? Recoloured(glyph, *layer.tint) : glyph;
    const double gw = cairo_image_surface_get_width(drawn), gh = cairo_image_surface_get_height(drawn);
    double boxW = layer.size * std::min(w, h), boxH = boxW;
    if (layer.full) {
      boxW = w;
      boxH = h;
    }
    // The smaller ratio keeps the glyph's proportions, also when full: 128 by 100 in a 64 by 64
    // box scales by 0.5 to 64 by 50.
    const double scale = std::min(boxW / gw, boxH / gh);
    const double cx = layer.full ? w / 2.0 : layer.cx * w, cy = layer.full ? h / 2.0 : layer.cy * h;
    Place(cr, layer, cx, cy);
    cairo_translate(cr, cx - gw * scale / 2, cy - gh * scale / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, drawn, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    // Only a recoloured copy is released here; the plain glyph belongs to the cache.
    if (drawn != glyph) cairo_surface_destroy(drawn);
    return true;
  }

  // Writes an SVG as large as the sprite, so positions in it are sprite pixels. The baseline sits
  // 0.36 of the font size below the centre, which brings the letters about level with it. The
  // outline is painted before the fill, so just its outer half shows.
  bool DrawText(cairo_t* cr, const ArtLayer& layer, int w, int h, std::string& error) {
    const double size = layer.size * std::min(w, h);
    const Rgba fill = layer.tint.value_or(Rgba::white());
    const Rgba outline = Rgba::Lerp(fill, Rgba{0.23f, 0.14f, 0.08f, 1.0f}, 0.85f);
    char head[256];
    std::snprintf(head, sizeof head, "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d' viewBox='0 0 %d %d'>", w, h, w, h);
    char attrs[512];
    std::snprintf(attrs, sizeof attrs,
                  "<text x='%.2f' y='%.2f' font-family='%s' font-weight='bold' font-size='%.2f' text-anchor='middle' "
                  "fill='%s' stroke='%s' stroke-width='%.2f' stroke-linejoin='round' paint-order='stroke'>",
                  layer.cx * w, layer.cy * h + size * 0.36, textFont.c_str(), size, HexOf(fill).c_str(),
                  HexOf(outline).c_str(), size * 0.2);
    const std::string svg = std::string(head) + attrs + XmlEscaped(layer.what) + "</text></svg>";
    Place(cr, layer, layer.cx * w, layer.cy * h);
    return RenderSvg(cr, svg, 0, 0, w, h, error);
  }
};

SpriteComposer::SpriteComposer(std::filesystem::path partsDir, std::filesystem::path emojiFont, std::string textFont)
    : impl_(std::make_unique<Impl>()) {
  impl_->partsDir = std::move(partsDir);
  impl_->textFont = std::move(textFont);
  // A constructor cannot return a reason, so failures are kept in fontError for ok to hand out,
  // with face left null.
  if (FT_Init_FreeType(&impl_->library) != 0) {
    impl_->fontError = "FreeType did not start";
    return;
  }
  if (FT_New_Face(impl_->library, emojiFont.c_str(), 0, &impl_->face) != 0) {
    impl_->fontError = "cannot open the emoji font " + emojiFont.string();
    impl_->face = nullptr;
    return;
  }
  // A colour bitmap font draws at its own strike; the picture is scaled when placed.
  if (impl_->face->num_fixed_sizes > 0) FT_Select_Size(impl_->face, 0);
}

// Defined here, where Impl is complete, as the unique_ptr needs that to delete it.
SpriteComposer::~SpriteComposer() = default;

bool SpriteComposer::ok(std::string& error) const {
  if (impl_->face) return true;
  error = impl_->fontError;
  return false;
}

std::unique_ptr<Picture> SpriteComposer::Compose(const std::vector<ArtLayer>& layers, int w, int h, std::string& error) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  cairo_t* cr = cairo_create(surface.s);
  bool ok = true;
  for (const ArtLayer& layer : layers) {
    cairo_save(cr);
    // A faded layer is drawn into a group and laid down once, so shapes overlapping inside it do
    // not show through each other.
    if (layer.opacity < 1.0) cairo_push_group(cr);
    switch (layer.kind) {
      case ArtLayer::Kind::Part: ok = impl_->DrawPart(cr, layer, w, h, error); break;
      case ArtLayer::Kind::Glyph: ok = impl_->DrawGlyph(cr, layer, w, h, error); break;
      case ArtLayer::Kind::Text: ok = impl_->DrawText(cr, layer, w, h, error); break;
    }
    // Runs for a failed layer too, since the group must be closed before cairo_restore.
    if (layer.opacity < 1.0) {
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, layer.opacity);
    }
    cairo_restore(cr);
    if (!ok) break;
  }
  cairo_destroy(cr);
  if (!ok) return nullptr;
  return PictureOf(surface.s);
}

std::unique_ptr<Picture> SpriteComposer::RenderSvgFile(const std::filesystem::path& file, int w, int h,
                                                       std::string& error) {
  const std::string svg = ReadAll(file);
  // An empty file is reported the same way as one that cannot be opened.
  if (svg.empty()) {
    error = "cannot read " + file.string();
    return nullptr;
  }
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  cairo_t* cr = cairo_create(surface.s);
  const bool ok = RenderSvg(cr, svg, 0, 0, w, h, error);
  cairo_destroy(cr);
  if (!ok) return nullptr;
  return PictureOf(surface.s);
}

}  // namespace art
