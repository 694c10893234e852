#include "engine/resources/Resources.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/SpriteManifest.h"
#include "engine/resources/Texture2D.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The built content sits in <build>/resources; programs live one folder down (<build>/app,
// <build>/tests), so look beside and above the program.
std::string DefaultResourcesDir() {
  if (const char* env = std::getenv("TEASHOP_RESOURCES")) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      fs::path candidate = dir / "resources";
      if (fs::is_regular_file(candidate / "sprites.json", ec)) return candidate.string();
      if (dir == dir.root_path()) break;
    }
  }
  return "resources";
}

struct ResourceStore {
  std::string dir = DefaultResourcesDir();
  std::optional<SpriteManifest> manifest;
  // The manifest being read on a loader thread, when the start asked for it ahead.
  std::future<SpriteManifest> reading;

  std::string ManifestPath() const { return (fs::path(dir) / "sprites.json").string(); }
  // Forgets the manifest; a read still going is waited for and dropped, so it cannot land later.
  void Forget() {
    if (reading.valid()) reading.get();
    manifest.reset();
  }
};

ResourceStore& Store() { return Engine::Get().Service<ResourceStore>(); }

std::string Trimmed(std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  return std::string(path);
}

}  // namespace

std::string Resources::resourcesDir() { return Store().dir; }

void Resources::setResourcesDir(std::string dir) {
  ResourceStore& s = Store();
  // The same folder keeps the read started ahead for it.
  if (dir == s.dir && s.reading.valid()) return;
  s.Forget();
  s.dir = std::move(dir);
}

void Resources::ReadManifestAhead() {
  ResourceStore& s = Store();
  if (s.manifest || s.reading.valid()) return;
  s.reading = std::async(std::launch::async, [path = s.ManifestPath()] { return SpriteManifest::FromFile(path); });
}

bool Resources::ManifestReady() {
  ResourceStore& s = Store();
  if (s.manifest) return true;
  return !s.reading.valid() || s.reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::string Resources::Locate(std::string_view path) {
  if (path.empty()) return {};
  // Game paths are relative to the resources folder; an absolute file path also works.
  std::vector<fs::path> bases{fs::path(Store().dir) / Trimmed(path)};
  if (fs::path(path).is_absolute()) bases.emplace_back(path);
  std::error_code ec;
  for (const fs::path& base : bases) {
    for (const char* ext : {"", ".json", ".txt"}) {
      fs::path candidate = base;
      candidate += ext;
      if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
  }
  return {};
}

bool Resources::Exists(std::string_view path) { return !Locate(path).empty(); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  std::string file = Locate(path);
  if (file.empty()) {
    Log::Warning("Resources: no text resource " + std::string(path));
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Warning("Resources: cannot read " + file);
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const SpriteManifest& Resources::Manifest() {
  ResourceStore& s = Store();
  if (!s.manifest) {
    // A read started ahead is taken as it ends; otherwise the first use reads the file itself.
    s.manifest = s.reading.valid() ? s.reading.get() : SpriteManifest::FromFile(s.ManifestPath());
  }
  return *s.manifest;
}

const SpriteAtlas* Resources::GetAtlas(std::string_view atlas) {
  const SpriteAtlas* a = Manifest().GetAtlas(atlas);
  if (!a) Log::Warning("Resources: no atlas " + std::string(atlas));
  return a;
}

SpritePtr Resources::GetSprite(std::string_view atlas, std::string_view name) {
  const SpriteAtlas* a = GetAtlas(atlas);
  if (!a) return nullptr;
  SpritePtr s = a->GetSprite(name);
  if (!s) Log::Warning("Resources: no sprite " + std::string(name) + " in atlas " + std::string(atlas));
  return s;
}

SpritePtr Resources::LoadSprite(std::string_view path) {
  std::string p = Trimmed(path);
  std::string rest = p.rfind("Tex/", 0) == 0 ? p.substr(4) : p;
  size_t slash = rest.rfind('/');
  if (slash != std::string::npos) {
    std::string folder = rest.substr(0, slash);
    std::string name = rest.substr(slash + 1);
    const SpriteManifest& m = Manifest();
    // The atlas is the folder the sprite sits in: the whole folder path, else its last part.
    std::string last = folder.substr(folder.rfind('/') == std::string::npos ? 0 : folder.rfind('/') + 1);
    for (const std::string& atlasName : {folder, last}) {
      if (const SpriteAtlas* a = m.GetAtlas(atlasName)) {
        if (SpritePtr s = a->GetSprite(name)) return s;
      }
    }
  }
  // A PNG of that path replaces the placeholder once real art exists.
  std::error_code ec;
  fs::path png = fs::path(Store().dir) / (p + ".png");
  if (fs::is_regular_file(png, ec)) {
    auto s = std::make_shared<Sprite>();
    s->name = fs::path(p).filename().string();
    s->atlas = fs::path(rest).parent_path().string();
    s->label = s->name;
    s->file = p + ".png";
    s->page = png.string();
    s->color = Color::white();
    return s;
  }
  Log::Warning("Resources: no sprite at " + p);
  return nullptr;
}

SpritePtr Resources::DefaultSprite() { return Manifest().defaultSprite(); }

std::shared_ptr<const AudioClip> Resources::LoadAudioClip(std::string_view name) {
  std::string n = Trimmed(name);
  if (n.rfind("Sound/", 0) == 0) n = n.substr(6);
  return Audio::GetClip(n);
}

std::shared_ptr<const Texture2D> Resources::LoadTexture(std::string_view path) { return Texture2D::Load(path); }

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
  const int dropped = Texture2D::UnloadUnused();
  if (dropped > 0) Log::Info("Resources: unloaded " + std::to_string(dropped) + " unused pictures");
  return AsyncOperation::Completed();
}

void Resources::Reload() { Store().Forget(); }

}  // namespace engine
