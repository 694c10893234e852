// teashop-art: makes the game's sprite pages. Each sprite of the manifest (content/sprites.json) with
// a picture source is drawn at its native size: the SVG its "svg" names (a path under content/art), or
// its "art" recipe of layers (SVG parts, emoji glyphs, texts); a "file" sprite is a PNG read as it is. Each atlas's pictures
// are packed onto PNG pages under Art/, and the manifest is written beside them with each drawn sprite's
// page and place. The build runs it; "sheet" draws every sprite of some atlases, named, for a look.
#include <CLI/CLI.hpp>
#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/teashop-art/ArtLayer.h"
#include "app/teashop-art/PagePacker.h"
#include "app/teashop-art/SpriteComposer.h"
#include "app/teashop-art/SpriteSheet.h"

namespace fs = std::filesystem;

// Fontconfig, Pango and the rest of the text and SVG stack behind librsvg keep their caches until the
// process ends by design; under the leak checker of the sanitizer build those are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libpango\nleak:libglib\nleak:libgobject\nleak:libcairo\n"
         "leak:libharfbuzz\nleak:librsvg\nleak:libpixman\nleak:libfreetype\nleak:libgio\n";
}
using Json = nlohmann::ordered_json;

namespace {

// Raised when the way pictures are drawn changes, so pages made before are made again.
constexpr int kToolVersion = 4;
// Both sides of a page in pixels; a picture larger than this makes its page grow.
constexpr int kPageSize = 512;
// Pixels between neighbours, which the packer splits into 2 on each side of a picture.
constexpr int kGap = 4;
constexpr const char* kTextFont = "Noto Sans CJK KR";

// A missing file reads as empty, so Build reports a missing manifest as invalid JSON.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes to a temporary name and renames it, so p holds either its old content or the complete new
// one. The inner block closes the stream before the rename. A failed write returns false, while a
// failed rename throws and is caught in main.
bool WriteAll(const fs::path& p, const std::string& bytes) {
  const fs::path temp = p.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) return false;
  }
  fs::rename(temp, p);
  return true;
}

// Takes the running hash and returns it with these bytes mixed in, so calls can be chained over
// several inputs. The unsigned type makes the multiplication wrap in a defined way.
uint64_t Fnv(uint64_t h, const std::string& bytes) {
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// What the pages are made from: the manifest, every file under the art folder, the font and this tool.
std::string InputStamp(const std::string& manifest, const fs::path& artDir, const fs::path& font) {
  uint64_t h = Fnv(14695981039346656037ull, manifest);
  // The font counts by its path and size; its bytes are not read. file_size throws when the font
  // is missing, so Build checks for it beforehand.
  h = Fnv(h, std::to_string(kToolVersion) + "|" + font.string() + "|" + std::to_string(fs::file_size(font)));
  std::vector<fs::path> files;
  if (fs::is_directory(artDir)) {
    for (const auto& e : fs::recursive_directory_iterator(artDir)) {
      if (e.is_regular_file()) files.push_back(e.path());
    }
  }
  // A directory is listed in no fixed order, so without sorting the same files could give another
  // stamp.
  std::sort(files.begin(), files.end());
  // Names count along with contents, so a rename changes the stamp. They are taken relative to the
  // art folder, so its own location does not matter.
  for (const fs::path& f : files) h = Fnv(Fnv(h, fs::relative(f, artDir).string()), ReadAll(f));
  return std::to_string(h);
}

// The first number found wins, looking in the sprite, then its atlas's defaults, then the
// manifest's default, with 100 when none has the key. Fractions are cut off, so 63.9 gives 63.
int SizeOf(const Json& sprite, const Json& defaults, const Json& fallback, const char* key) {
  for (const Json* j : {&sprite, &defaults, &fallback}) {
    if (j->is_object() && j->contains(key) && (*j)[key].is_number()) return static_cast<int>((*j)[key].get<double>());
  }
  return 100;
}

// Holds a picture until its atlas is saved; its index in the list also finds its size and its
// place.
struct Drawn {
  std::string name;
  std::unique_ptr<art::Picture> picture;
};

// Copies pixels without blending or bounds checks, so each picture must lie wholly within w by h.
// The page sizes from PagePacker ensure this, as they grow with every picture placed.
bool SavePage(const fs::path& file, int w, int h, const std::vector<std::pair<const art::Picture*, art::PagePacker::Placed>>& items) {
  cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  unsigned char* data = cairo_image_surface_get_data(page);
  const int stride = cairo_image_surface_get_stride(page);
  std::memset(data, 0, static_cast<size_t>(stride) * h);
  for (const auto& [pic, at] : items) {
    for (int y = 0; y < pic->height; ++y) {
      // The target steps by cairo's stride and the source by the picture's width, since only the
      // page's rows may be padded.
      std::memcpy(data + static_cast<size_t>(at.y + y) * stride + static_cast<size_t>(at.x) * 4,
                  &pic->pixels[static_cast<size_t>(y) * pic->width], static_cast<size_t>(pic->width) * 4);
    }
  }
  // Tells cairo that the memory was changed directly, before it reads the surface for the PNG.
  cairo_surface_mark_dirty(page);
  const bool ok = cairo_surface_write_to_png(page, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(page);
  return ok;
}

// Returns the exit code. The manifest is read once as text, which serves both the parser and the
// stamp, and the parsed copy is then filled in with pages and places.
int Build(const fs::path& manifestFile, const fs::path& artDir, const fs::path& font, const fs::path& out) {
  const std::string text = ReadAll(manifestFile);
  Json manifest;
  try {
    manifest = Json::parse(text);
  } catch (const std::exception& ex) {
    std::cerr << "teashop-art: " << manifestFile.string() << ": not valid JSON: " << ex.what() << "\n";
    return 1;
  }
  if (!fs::is_regular_file(font)) {
    std::cerr << "teashop-art: no emoji font at " << font.string() << " (scripts/setup installs fonts-noto-color-emoji)\n";
    return 1;
  }
  const fs::path pagesDir = out / "Art";
  const fs::path stampFile = pagesDir / "stamp";
  const fs::path madeManifest = pagesDir / "sprites.json";
  const std::string stamp = InputStamp(text, artDir, font);
  fs::create_directories(pagesDir);
  // Unchanged inputs skip the drawing, and only the manifest is copied out again. Removing the
  // stamp forces a redraw.
  if (fs::exists(stampFile) && ReadAll(stampFile) == stamp && fs::exists(madeManifest)) {
    fs::copy_file(madeManifest, out / "sprites.json", fs::copy_options::overwrite_existing);
    std::cout << "teashop-art: the sprite pages are up to date\n";
    return 0;
  }
  // Old pages go first, since an atlas may now need fewer of them or be gone.
  for (const auto& e : fs::directory_iterator(pagesDir)) {
    if (e.path().extension() == ".png") fs::remove(e.path());
  }

  art::SpriteComposer composer(artDir / "parts", font, kTextFont);
  std::string error;
  if (!composer.ok(error)) {
    std::cerr << "teashop-art: " << error << "\n";
    return 1;
  }
  const Json fallback = manifest.contains("default") ? manifest["default"] : Json::object();
  int failures = 0, drawnCount = 0, pageCount = 0;
  for (auto& [atlasName, atlas] : manifest["atlases"].items()) {
    const Json defaults = atlas.contains("defaults") ? atlas["defaults"] : Json::object();
    std::vector<Drawn> drawn;
    for (auto& [name, sprite] : atlas["sprites"].items()) {
      // A soft, screen-sized picture may be drawn at a part of its size: the game stretches it back,
      // and its page holds that part of the pixels.
      const double scale = sprite.contains("scale") && sprite["scale"].is_number() ? sprite["scale"].get<double>() : 1.0;
      // Adding 0.5 rounds to the nearest pixel: 75 at a scale of 0.5 gives 37.5, then 38. The
      // lower bound of 1 keeps a tiny sprite from vanishing.
      const int w = std::max(1, static_cast<int>(SizeOf(sprite, defaults, fallback, "w") * scale + 0.5));
      const int h = std::max(1, static_cast<int>(SizeOf(sprite, defaults, fallback, "h") * scale + 0.5));
      std::unique_ptr<art::Picture> picture;
      std::string why;
      // A sprite with several sources uses the first of "svg", "art" and "file".
      if (sprite.contains("svg") && sprite["svg"].is_string()) {
        picture = composer.RenderSvgFile(artDir / sprite["svg"].get<std::string>(), w, h, why);
      } else if (sprite.contains("art")) {
        std::vector<art::ArtLayer> layers;
        for (const Json& line : sprite["art"]) {
          auto layer = line.is_string() ? art::ArtLayer::Parse(line.get<std::string>(), why) : std::nullopt;
          if (!layer) {
            // Parse gives a reason when it fails, so an empty why means the line was not a string.
            // That keeps the test after the loop sound: why is empty there only if all lines were
            // read.
            if (why.empty()) why = "a recipe line is not a text";
            break;
          }
          layers.push_back(*layer);
        }
        if (why.empty()) picture = composer.Compose(layers, w, h, why);
      } else if (sprite.contains("file")) {
        continue;  // a PNG of its own, read by the game as it stands
      } else {
        why = "no picture source (no \"svg\", \"art\" or \"file\")";
      }
      if (!picture) {
        std::cerr << "teashop-art: " << atlasName << "/" << name << ": " << why << "\n";
        // The loop goes on after a failure, so one run names all the sprites that cannot be drawn.
        ++failures;
        continue;
      }
      drawn.push_back({name, std::move(picture)});
    }
    if (drawn.empty()) continue;
    std::vector<std::pair<int, int>> sizes;
    // Sizes are listed in the order of drawn, so placed[i] is the place of drawn[i].
    for (const Drawn& d : drawn) sizes.push_back({d.picture->width, d.picture->height});
    art::PagePacker packer(kPageSize, kPageSize, kGap);
    const auto placed = packer.Pack(sizes);
    for (size_t p = 0; p < packer.pages().size(); ++p) {
      // The name is relative to the out folder, and the manifest carries it in this form;
      // SpriteSheet joins it to the resources folder.
      const std::string pageName = "Art/" + atlasName + "_" + std::to_string(p) + ".png";
      std::vector<std::pair<const art::Picture*, art::PagePacker::Placed>> items;
      for (size_t i = 0; i < drawn.size(); ++i) {
        if (placed[i].page != static_cast<int>(p)) continue;
        items.push_back({drawn[i].picture.get(), placed[i]});
        Json& sprite = atlas["sprites"][drawn[i].name];
        sprite["page"] = pageName;
        // Position, then size, in the order SpriteSheet::Write reads them. The size is in drawn
        // pixels, after "scale" has been applied.
        sprite["rect"] = {placed[i].x, placed[i].y, drawn[i].picture->width, drawn[i].picture->height};
      }
      const auto [pw, ph] = packer.pages()[p];
      if (!SavePage(out / pageName, pw, ph, items)) {
        std::cerr << "teashop-art: cannot write " << (out / pageName).string() << "\n";
        return 1;
      }
      ++pageCount;
    }
    drawnCount += static_cast<int>(drawn.size());
  }
  // Leaves before the manifest and stamp are written, so the next run does not take these pages
  // for finished.
  if (failures > 0) {
    std::cerr << "teashop-art: " << failures << " sprite(s) could not be drawn\n";
    return 1;
  }
  // The stamp comes last: it must not vouch for new inputs until their pages and manifest are in
  // place.
  if (!WriteAll(madeManifest, manifest.dump(1)) || !WriteAll(stampFile, stamp)) {
    std::cerr << "teashop-art: cannot write into " << pagesDir.string() << "\n";
    return 1;
  }
  fs::copy_file(madeManifest, out / "sprites.json", fs::copy_options::overwrite_existing);
  std::cout << "teashop-art: " << drawnCount << " sprite(s) drawn onto " << pageCount << " page(s)\n";
  return 0;
}

// Stops at the first atlas that fails and keeps the sheets already written. Sprites without a
// picture do not stop it: with complete set, they turn the exit code to 1 once all sheets are
// done.
int Sheet(const fs::path& resources, const std::vector<std::string>& atlases, const fs::path& out, bool complete) {
  fs::create_directories(out);
  int unpictured = 0;
  for (const std::string& atlas : atlases) {
    std::string error;
    const fs::path file = out / (atlas + ".png");
    int missing = 0;
    if (!art::SpriteSheet::Write(resources, atlas, file, missing, error)) {
      std::cerr << "teashop-art: " << atlas << ": " << error << "\n";
      return 1;
    }
    std::cout << "teashop-art: wrote " << file.string() << (missing ? " (" + std::to_string(missing) + " without a picture)" : "") << "\n";
    unpictured += missing;
  }
  return complete && unpictured > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Makes the game's sprite pages from the sprite manifest and the art folder."};
  // Exactly one subcommand is required, so when build was not parsed below, it must be sheet. That
  // is also why both can share out.
  app.require_subcommand(1);
  std::string manifest, artDir, font, out, resources;
  std::vector<std::string> atlases;
  CLI::App* build = app.add_subcommand("build", "Draw every sprite with a picture source and pack them onto pages.");
  build->add_option("MANIFEST", manifest, "the sprite manifest (content/sprites.json)")->required();
  build->add_option("--art", artDir, "the art folder (content/art)")->required();
  build->add_option("--font", font, "the colour emoji font")->required();
  build->add_option("--out", out, "the built resources folder; pages go to its Art/")->required();
  CLI::App* sheet = app.add_subcommand("sheet", "Draw every sprite of the atlases from the built pages, named, one PNG an atlas.");
  sheet->add_option("--resources", resources, "the built resources folder")->required();
  sheet->add_option("--out", out, "the folder of the sheets")->required();
  sheet->add_option("ATLAS", atlases, "the atlases")->required();
  bool complete = false;
  sheet->add_flag("--complete", complete, "fail when a sprite of these atlases has no picture");
  CLI11_PARSE(app, argc, argv);
  // Filesystem errors and JSON values of the wrong type arrive here as exceptions and become a
  // message and exit code 1.
  try {
    if (build->parsed()) return Build(manifest, artDir, font, out);
    return Sheet(resources, atlases, out, complete);
  } catch (const std::exception& ex) {
    std::cerr << "teashop-art: " << ex.what() << "\n";
    return 1;
  }
}
