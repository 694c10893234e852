/*
 * Turns manifest JSON into atlases of sprites. FromFile reads the text and hands it to Parse with
 * the file's parent folder, and Parse builds the default sprite, then the atlases in the order of
 * the text, which the ordered JSON type keeps. The helpers throw on values they cannot use and
 * Parse catches it, so one bad sprite gives up the whole manifest instead of leaving it half
 * filled.
 */
#include "engine/resources/SpriteManifest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

using Json = nlohmann::ordered_json;

namespace {

// An unknown shape name is not an error: it gives the rounded box.
Sprite::Shape ShapeFrom(const std::string& s) {
  if (s == "box") return Sprite::Shape::Box;
  if (s == "circle") return Sprite::Shape::Circle;
  return Sprite::Shape::RoundedBox;
}

// 100 gives (100, 100) and [100, 50] gives (100, 50). Other forms keep the fallback, but a pair
// holding strings throws from get.
Vector2 PairFrom(const Json& v, Vector2 fallback) {
  if (v.is_number()) return {v.get<float>(), v.get<float>()};
  if (v.is_array() && v.size() == 2) return {v[0].get<float>(), v[1].get<float>()};
  return fallback;
}

// Nine-slice insets: one number for every side, or [left, bottom, right, top]; none may be negative.
Sprite::Border BorderFrom(const Json& v, const std::string& where) {
  Sprite::Border b;
  if (v.is_number()) {
    b.left = b.bottom = b.right = b.top = v.get<float>();
  } else if (v.is_array() && v.size() == 4 && std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_number(); })) {
    b = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
  } else {
    throw std::runtime_error("bad border for " + where + " (a number or [left, bottom, right, top])");
  }
  if (b.left < 0 || b.bottom < 0 || b.right < 0 || b.top < 0) throw std::runtime_error("negative border for " + where);
  return b;
}

// Atlas-wide values fill in what a sprite leaves out.
std::shared_ptr<Sprite> SpriteFrom(const std::string& atlas, const std::string& name, const Json& j,
                                   const Json& defaults, const std::string& baseDir) {
  // The sprite's own key wins over the atlas default. The pointer looks into j or defaults, so it
  // must not outlive them. Defaults may be a null value, hence the is_object test.
  auto pick = [&](const char* key) -> const Json* {
    if (j.contains(key)) return &j[key];
    if (defaults.is_object() && defaults.contains(key)) return &defaults[key];
    return nullptr;
  };
  auto s = std::make_shared<Sprite>();
  s->name = name;
  s->atlas = atlas;
  // The label starts as the name, then "label" replaces it, then "words", so with both keys
  // present "words" wins.
  s->label = name;
  if (auto* v = pick("w")) s->size.x = v->get<float>();
  if (auto* v = pick("h")) s->size.y = v->get<float>();
  if (auto* v = pick("color")) {
    auto c = Color::FromHex(v->get<std::string>());
    if (!c) throw std::runtime_error("bad colour '" + v->get<std::string>() + "' for " + atlas + "/" + name);
    s->color = *c;
  }
  if (auto* v = pick("label")) s->label = v->get<std::string>();
  // The text code of the words a screen writes over the picture (a banner's), kept where the label is.
  if (auto* v = pick("words")) s->label = v->get<std::string>();
  if (auto* v = pick("shape")) s->shape = ShapeFrom(v->get<std::string>());
  if (auto* v = pick("radius")) s->cornerRadius = v->get<float>();
  if (auto* v = pick("file")) s->file = v->get<std::string>();
  // A sprite on a page the build drew; a PNG of its own is a page of one picture.
  std::string page = j.contains("page") ? j["page"].get<std::string>() : s->file;
  // "page" is looked up in the sprite alone, while "file" may have come from the defaults. A
  // "rect" is read only when there is a page to place it on.
  if (!page.empty()) {
    // With baseDir "art", "ui/a.png" becomes "art/ui/a.png", while "/tmp/a.png" stays as it is.
    s->page = baseDir.empty() || page.front() == '/' ? page : baseDir + "/" + page;
    if (j.contains("rect")) {
      const Json& r = j["rect"];
      if (!r.is_array() || r.size() != 4) throw std::runtime_error("bad page place for " + atlas + "/" + name);
      s->pageRect = Rect(r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>());
    }
  }
  if (auto* v = pick("pixelsPerUnit")) s->pixelsPerUnit = PairFrom(*v, s->pixelsPerUnit);
  if (auto* v = pick("border")) s->border = BorderFrom(*v, atlas + "/" + name);
  return s;
}

}  // namespace

// Setting the fallback here means defaultSprite is not null even for a manifest that was never
// parsed.
SpriteManifest::SpriteManifest() {
  auto fallback = std::make_shared<Sprite>();
  fallback->name = "default";
  fallback->label = "?";
  default_ = fallback;
}

SpriteManifest SpriteManifest::FromFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Log::Warning("Resources: no sprite manifest at " + path);
    return SpriteManifest();
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  SpriteManifest m = Parse(ss.str(), &error, std::filesystem::path(path).parent_path().string());
  if (!error.empty()) Log::Error("Resources: sprite manifest " + path + " unreadable: " + error);
  return m;
}

SpriteManifest SpriteManifest::Parse(std::string_view text, std::string* error, const std::string& baseDir) {
  SpriteManifest m;
  try {
    Json root = Json::parse(text);
    if (root.contains("default")) {
      auto d = SpriteFrom("", "default", root["default"], Json(), baseDir);
      m.default_ = d;
    }
    if (root.contains("atlases")) {
      for (const auto& [atlasName, atlasJson] : root["atlases"].items()) {
        auto atlas = std::make_shared<SpriteAtlas>(atlasName);
        Json defaults = atlasJson.contains("defaults") ? atlasJson["defaults"] : Json();
        if (atlasJson.contains("sprites")) {
          for (const auto& [spriteName, spriteJson] : atlasJson["sprites"].items()) {
            atlas->Add(SpriteFrom(atlasName, spriteName, spriteJson, defaults, baseDir));
          }
        }
        // The size before the push is the slot this atlas is about to take.
        m.index_[atlasName] = m.atlases_.size();
        m.atlases_.push_back(std::move(atlas));
      }
    }
  } catch (const std::exception& ex) {
    if (error) *error = ex.what();
    // A fresh manifest is returned, so atlases already built in m are dropped and the default is
    // the "?" sprite again.
    return SpriteManifest();
  }
  return m;
}

// The pointer is borrowed: the atlas belongs to the manifest and its copies.
const SpriteAtlas* SpriteManifest::GetAtlas(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : atlases_[it->second].get();
}

}  // namespace engine
