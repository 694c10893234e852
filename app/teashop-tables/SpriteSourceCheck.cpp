#include "app/teashop-tables/SpriteSourceCheck.h"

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
  std::istringstream in(line);
  std::string kind, name;
  in >> kind >> name;
  return kind == "part" ? name : std::string();
}

}  // namespace

std::vector<std::string> SpriteSourceCheck::Check(const fs::path& manifest, const fs::path& artDir) {
  std::vector<std::string> faults;
  std::ifstream in(manifest, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  const JsonNode root = JsonNode::ParseStrict(text, error);
  if (root.IsNone() || !root["atlases"].IsObject()) {
    faults.push_back(manifest.string() + ": not a sprite manifest" + (error.empty() ? "" : ": " + error));
    return faults;
  }
  const JsonNode atlases = root["atlases"];
  std::set<std::string> atlasNames;
  for (const std::string& atlasName : atlases.Keys()) {
    atlasNames.insert(atlasName);
    const JsonNode atlas = atlases[atlasName];
    const bool pending = atlas["pending"].IsBool() && atlas["pending"].AsBool();
    const JsonNode sprites = atlas["sprites"];
    for (const std::string& name : sprites.Keys()) {
      const JsonNode sprite = sprites[name];
      const std::string where = manifest.string() + ": " + atlasName + "/" + name;
      if (fs::is_regular_file(artDir / atlasName / (name + ".svg"))) continue;
      const JsonNode recipe = sprite["art"];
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
      if (!pending) {
        faults.push_back(where + ": no picture source (no " + (artDir / atlasName / (name + ".svg")).string() +
                         ", no \"art\" recipe and no \"file\")");
      }
    }
  }
  // An SVG no sprite is named after would never be drawn: most likely a misspelt name.
  if (fs::is_directory(artDir)) {
    for (const auto& folder : fs::directory_iterator(artDir)) {
      if (!folder.is_directory() || folder.path().filename() == kPartsFolder) continue;
      const std::string atlasName = folder.path().filename().string();
      for (const auto& file : fs::directory_iterator(folder.path())) {
        if (file.path().extension() != ".svg") continue;
        const std::string name = file.path().stem().string();
        if (!atlasNames.count(atlasName) || !atlases[atlasName]["sprites"].HasKey(name)) {
          faults.push_back(file.path().string() + ": no sprite " + atlasName + "/" + name + " in " + manifest.string());
        }
      }
    }
  }
  return faults;
}

}  // namespace game
