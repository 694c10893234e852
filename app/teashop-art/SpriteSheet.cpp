/*
 * Reads the built sprites.json and paints the sprites of one atlas into a grid, each cut from its
 * page and labelled below. A page is loaded when a sprite first names it and kept until the loop
 * is over. A sprite with no page gets a cross and adds to missing. An unreadable page ends the
 * loop, after which the surfaces are freed and no PNG is written.
 */
#include "app/teashop-art/SpriteSheet.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

namespace art {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kCell = 220;      // a picture's square
constexpr int kLabel = 36;      // the name under it
constexpr int kColumns = 8;

std::string Escaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

// Goes through a small SVG so that librsvg sets the text, centred in the cell. Errors are passed
// over: a label that fails leaves its cell without a name but does not stop the sheet.
void Label(cairo_t* cr, const std::string& text, double x, double y, const char* colour) {
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(kCell) + "' height='" +
                          std::to_string(kLabel) + "'><text x='" + std::to_string(kCell / 2) +
                          "' y='22' font-family='Noto Sans CJK KR' font-size='15' text-anchor='middle' fill='" + colour +
                          "'>" + Escaped(text) + "</text></svg>";
  RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
  if (!h) return;
  const RsvgRectangle viewport{x, y, static_cast<double>(kCell), static_cast<double>(kLabel)};
  rsvg_handle_render_document(h, cr, &viewport, nullptr);
  g_object_unref(h);
}

}  // namespace

bool SpriteSheet::Write(const std::filesystem::path& resources, const std::string& atlasName,
                        const std::filesystem::path& pngFile, int& missing, std::string& error) {
  missing = 0;
  std::ifstream in(resources / "sprites.json");
  Json manifest;
  try {
    // A file that did not open gives an empty string, which fails to parse, so it is reported here
    // as well.
    manifest = Json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  } catch (const std::exception& ex) {
    error = std::string("the built manifest is not readable: ") + ex.what();
    return false;
  }
  // A manifest object without "atlases" also ends here, because the lookup adds a null, which
  // contains nothing.
  if (!manifest["atlases"].contains(atlasName)) {
    error = "no atlas " + atlasName;
    return false;
  }
  const Json& sprites = manifest["atlases"][atlasName]["sprites"];
  const int count = static_cast<int>(sprites.size());
  // Rounds up, so 17 sprites take (17 + 7) / 8 = 3 rows. An empty atlas still gets one row, which
  // keeps the image from having no height.
  const int rows = std::max(1, (count + kColumns - 1) / kColumns);
  const int width = kColumns * kCell, height = rows * (kCell + kLabel);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.98, 0.95, 0.90);
  cairo_paint(cr);
  std::map<std::string, cairo_surface_t*> pages;
  int k = 0;
  bool ok = true;
  for (const auto& [name, sprite] : sprites.items()) {
    const double x = (k % kColumns) * kCell, y = (k / kColumns) * (kCell + kLabel);
    // Counted before the branches below, so a crossed cell that leaves by continue still uses up
    // its place.
    ++k;
    // Alternate cells are shaded, so a picture's own edge shows against the paper.
    if ((k + (k / kColumns)) % 2 == 0) {
      cairo_set_source_rgb(cr, 0.95, 0.91, 0.84);
      cairo_rectangle(cr, x, y, kCell, kCell + kLabel);
      cairo_fill(cr);
    }
    if (!sprite.contains("page")) {
      cairo_set_source_rgb(cr, 0.85, 0.2, 0.2);
      cairo_set_line_width(cr, 4);
      cairo_move_to(cr, x + 30, y + 30);
      cairo_line_to(cr, x + kCell - 30, y + kCell - 30);
      cairo_move_to(cr, x + kCell - 30, y + 30);
      cairo_line_to(cr, x + 30, y + kCell - 30);
      cairo_stroke(cr);
      Label(cr, name + " (no picture)", x, y + kCell, "#C03030");
      ++missing;
      continue;
    }
    const std::string page = sprite["page"].get<std::string>();
    if (!pages.count(page)) {
      cairo_surface_t* s = cairo_image_surface_create_from_png((resources / page).c_str());
      if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        error = "cannot read the page " + (resources / page).string();
        // This surface is not in pages yet, so the clean-up after the loop would miss it.
        cairo_surface_destroy(s);
        ok = false;
        break;
      }
      pages[page] = s;
    }
    const Json& r = sprite["rect"];
    const double rx = r[0].get<double>(), ry = r[1].get<double>(), rw = r[2].get<double>(), rh = r[3].get<double>();
    // Pictures are shrunk to leave 6 pixels on each side but not enlarged. One of 416 by 104 gets
    // min(1, 0.5, 2) = 0.5 and is drawn 208 by 52.
    const double scale = std::min({1.0, (kCell - 12) / rw, (kCell - 12) / rh});
    cairo_save(cr);
    cairo_translate(cr, x + (kCell - rw * scale) / 2, y + (kCell - rh * scale) / 2);
    cairo_scale(cr, scale, scale);
    // The clip keeps the page's other pictures out of the cell, and the negative offset below
    // brings the sprite's corner to the origin.
    cairo_rectangle(cr, 0, 0, rw, rh);
    cairo_clip(cr);
    cairo_set_source_surface(cr, pages[page], -rx, -ry);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    Label(cr, name, x, y + kCell, "#5A4030");
  }
  for (auto& [p, s] : pages) cairo_surface_destroy(s);
  cairo_destroy(cr);
  if (ok && cairo_surface_write_to_png(sheet, pngFile.c_str()) != CAIRO_STATUS_SUCCESS) {
    error = "cannot write " + pngFile.string();
    ok = false;
  }
  cairo_surface_destroy(sheet);
  return ok;
}

}  // namespace art
