/*
 * Compares a sprite manifest with the art folder in both directions and gathers the faults as text
 * lines instead of stopping at the first. Check parses the manifest, then walks its atlases and
 * their sprites, handing fields, borders and recipe lines to the small helpers, which append to
 * the same list or return a value. On the way it collects the SVG paths that sprites name and that
 * exist. The folder scan at the end needs that set complete, so it must stay after the walk. An
 * empty result means no fault was found.
 */
#include "app/teashop-tables/SpriteSourceCheck.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "game/core/JsonNode.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// The folder of drawn parts the recipes name; not an atlas.
constexpr const char* kPartsFolder = "parts";

// The part a recipe line draws ("part NAME ..."), or empty.
std::string PartOf(const std::string& line) {
  // Splits on white space and keeps the first two words: "part leaf 10 20" gives "leaf". Another
  // first word, or "part" with nothing after it, gives an empty string, which the caller skips.
  std::istringstream in(line);
  std::string kind, name;
  in >> kind >> name;
  return kind == "part" ? name : std::string();
}

// What the engine once drew a picture-less sprite from; every sprite has a picture now, so a manifest
// still carrying one of these is out of date.
constexpr const char* kPlaceholderFields[] = {"color", "label", "shape", "radius", "pending"};

void CheckNoPlaceholderFields(const JsonNode& node, const std::string& where, std::vector<std::string>& faults) {
  for (const char* field : kPlaceholderFields) {
    if (node.HasKey(field)) {
      faults.push_back(where + ": carries the placeholder field \"" + std::string(field) +
                       "\"; a sprite has only its size, its source and its place");
    }
  }
}

// A nine-slice border: one number or [left, bottom, right, top], none negative, leaving some middle
// of the picture to stretch on each axis.
void CheckBorder(const JsonNode& border, float w, float h, const std::string& where, std::vector<std::string>& faults) {
  // Both accepted forms end as four numbers in the order left, bottom, right, top. An array
  // element that is not a number is dropped, so the count falls short of four and the format fault
  // below covers it too.
  std::vector<float> sides;
  if (border.IsNumber()) {
    sides.assign(4, border.AsFloat());
  } else if (border.IsArray() && border.Count() == 4) {
    for (const JsonNode& side : border.Children()) {
      if (side.IsNumber()) sides.push_back(side.AsFloat());
    }
  }
  if (sides.size() != 4) {
    faults.push_back(where + ": its \"border\" is neither a number nor [left, bottom, right, top]");
    return;
  }
  const bool negative = sides[0] < 0 || sides[1] < 0 || sides[2] < 0 || sides[3] < 0;
  // Left and right share the width, bottom and top the height. A sum equal to the size is a fault
  // as well, as nothing is left between: on a 40x60 picture a border of 20 fails (20 + 20 = 40),
  // while 19 leaves 2 to stretch.
  if (negative || sides[0] + sides[2] >= w || sides[1] + sides[3] >= h) {
    faults.push_back(where + ": its \"border\" leaves no middle of its " + std::to_string(static_cast<int>(w)) + "x" +
                     std::to_string(static_cast<int>(h)) + " picture to stretch");
  }
}

// A size from the sprite, its atlas's defaults or the manifest's default, as the engine reads it.
float SizeOf(const JsonNode& sprite, const JsonNode& defaults, const JsonNode& fallback, const char* key) {
  // The nearest number wins: the sprite, then its atlas, then the manifest, then 100. A value that
  // is not a number counts as absent, so a sprite with "w" as text in an atlas whose default is 64
  // gets 64.
  for (const JsonNode* j : {&sprite, &defaults, &fallback}) {
    if ((*j)[key].IsNumber()) return (*j)[key].AsFloat();
  }
  return 100.0f;
}

}  // namespace

std::vector<std::string> SpriteSourceCheck::Check(const fs::path& manifest, const fs::path& artDir) {
  std::vector<std::string> faults;
  std::ifstream in(manifest, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  const JsonNode root = JsonNode::ParseStrict(text, error);
  // A manifest that cannot be opened reads as empty text and ends here too, as a fault rather than
  // an exception. Without atlases there is nothing to compare, so the art folder is not scanned.
  if (root.IsNone() || !root["atlases"].IsObject()) {
    faults.push_back(manifest.string() + ": not a sprite manifest" + (error.empty() ? "" : ": " + error));
    return faults;
  }
  const JsonNode atlases = root["atlases"];
  const JsonNode fallback = root["default"];
  CheckNoPlaceholderFields(fallback, manifest.string() + ": default", faults);
  std::set<std::string> drawnSvgs;
  for (const std::string& atlasName : atlases.Keys()) {
    const JsonNode atlas = atlases[atlasName];
    CheckNoPlaceholderFields(atlas, manifest.string() + ": " + atlasName, faults);
    const JsonNode defaults = atlas["defaults"];
    CheckNoPlaceholderFields(defaults, manifest.string() + ": " + atlasName + " defaults", faults);
    const JsonNode sprites = atlas["sprites"];
    for (const std::string& name : sprites.Keys()) {
      const JsonNode sprite = sprites[name];
      const std::string where = manifest.string() + ": " + atlasName + "/" + name;
      CheckNoPlaceholderFields(sprite, where, faults);
      // Tested when the key is there, since a sprite may leave it out: 0.8 and 1 pass, 0 and 1.2
      // are faults.
      if (const JsonNode scale = sprite["scale"]; sprite.HasKey("scale") && (!scale.IsNumber() || scale.AsFloat() <= 0.0f || scale.AsFloat() > 1.0f)) {
        faults.push_back(where + ": its \"scale\" (the part of its size its picture is drawn at) is not a number above 0 and at most 1");
      }
      if (sprite.HasKey("border")) {
        CheckBorder(sprite["border"], SizeOf(sprite, defaults, fallback, "w"), SizeOf(sprite, defaults, fallback, "h"),
                    where, faults);
      }
      const JsonNode recipe = sprite["art"];
      // Counts keys, whatever their values. With more than one the sprite still goes on, and the
      // first of svg, a non-empty art recipe and file is the one looked at. A sprite with none
      // reaches the fault at the end of the loop.
      const int sources = (sprite.HasKey("svg") ? 1 : 0) + (sprite.HasKey("art") ? 1 : 0) + (sprite.HasKey("file") ? 1 : 0);
      if (sources > 1) {
        faults.push_back(where + ": names more than one picture source (\"svg\", \"art\", \"file\"); only one is drawn");
      }
      if (sprite.HasKey("svg")) {
        // A value that is not text becomes an empty path, which the test below refuses.
        const std::string svg = sprite["svg"].IsString() ? sprite["svg"].Value() : "";
        const fs::path file(svg);
        // An absolute path would replace artDir when joined to it, and ".." could climb out. Any
        // ".." is refused, even in "ui/../ui/a.svg", which would end up inside.
        const bool inside = !svg.empty() && file.is_relative() &&
                            std::none_of(file.begin(), file.end(), [](const fs::path& p) { return p == ".."; });
        if (!inside || file.extension() != ".svg") {
          faults.push_back(where + ": its \"svg\" is not an .svg path inside " + artDir.string());
        } else if (!fs::is_regular_file(artDir / file)) {
          faults.push_back(where + ": its \"svg\" " + (artDir / file).string() + " is not there");
        } else {
          // Normalised like the paths of the folder scan, so "./ui/a.svg" and "ui/a.svg" match the
          // same file. A misspelt name is not stored, so it can give two faults: the sprite's
          // missing file and the real file that nobody names.
          drawnSvgs.insert((artDir / file).lexically_normal().string());
        }
        continue;
      }
      // An empty recipe, or one that is not an array, is no source and falls through to the "file"
      // test.
      if (recipe.IsArray() && recipe.Count() > 0) {
        for (const JsonNode& line : recipe.Children()) {
          const std::string part = line.IsString() ? PartOf(line.Value()) : "";
          if (!part.empty() && !fs::is_regular_file(artDir / kPartsFolder / (part + ".svg"))) {
            faults.push_back(where + ": its recipe draws the part \"" + part + "\", which " +
                             (artDir / kPartsFolder).string() + " does not hold");
          }
        }
        continue;
      }
      if (sprite["file"].IsString()) continue;
      faults.push_back(where + ": no picture source (no \"svg\", no \"art\" recipe and no \"file\")");
    }
  }
  // An SVG that no sprite names would never be drawn: most likely a misspelt or forgotten name.
  if (fs::is_directory(artDir)) {
    for (const auto& folder : fs::directory_iterator(artDir)) {
      // Looks at the SVGs directly inside each subfolder, not at those beside the subfolders or
      // deeper. The parts are left out because recipes name them, so they are not in drawnSvgs and
      // would each be reported.
      if (!folder.is_directory() || folder.path().filename() == kPartsFolder) continue;
      for (const auto& file : fs::directory_iterator(folder.path())) {
        if (file.path().extension() != ".svg") continue;
        if (!drawnSvgs.count(file.path().lexically_normal().string())) {
          faults.push_back(file.path().string() + ": no sprite of " + manifest.string() + " names it as its \"svg\"");
        }
      }
    }
  }
  return faults;
}

}  // namespace game
