/*
 * Finds pictures on disk, decodes them to tightly packed RGBA bytes and shares them by resolved
 * file path. Load looks among the finished pictures, then among those LoadAhead gave to a worker,
 * and reads the file itself when both miss. The maps have no lock: the worker fills promises and
 * leaves the maps alone, so Load, LoadAhead and UnloadUnused must not run at the same time.
 */
#include "engine/resources/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <future>
#include <map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::shared_ptr<const Texture2D> ReadPng(const std::string& file, std::string name);

struct TextureCache {
  std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>> byFile;
  // Pictures being read ahead on a worker, by file; taken into byFile by their first Load.
  std::map<std::string, std::shared_future<std::shared_ptr<const Texture2D>>, std::less<>> ahead;
  // The worker's batch, waited for when the cache goes with the engine.
  std::vector<std::future<void>> batches;
  ~TextureCache() {
    for (auto& b : batches) b.wait();
  }
};

// Relative to the resources folder, as game paths are; an absolute file path also works.
std::string FindPng(std::string_view path) {
  // Leading slashes go because joining a path with an absolute one would discard the resources
  // folder. For "/Tex/a" the order is Tex/a and Tex/a.png under resources, then /Tex/a and
  // /Tex/a.png as given.
  std::string relative(path);
  while (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
  std::vector<fs::path> bases{fs::path(Resources::resourcesDir()) / relative};
  if (fs::path(path).is_absolute()) bases.emplace_back(path);
  std::error_code ec;
  for (const fs::path& base : bases) {
    for (const char* ext : {"", ".png"}) {
      fs::path candidate = base;
      candidate += ext;
      // With an error code passed in, a path that cannot be examined counts as no file instead of
      // throwing.
      if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
  }
  return {};
}

// Touches nothing but the file and SDL's own surfaces, so a worker may read with it.
std::shared_ptr<const Texture2D> ReadPng(const std::string& file, std::string name) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    Log::Warning("Texture2D: cannot read " + file + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Warning("Texture2D: cannot convert " + file + ": " + SDL_GetError());
    return nullptr;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  // Rows are copied one by one because a surface's pitch may be wider than its pixels: a row 3
  // pixels wide takes 12 bytes here whatever the pitch.
  for (int row = 0; row < rgba->h; ++row) {
    std::memcpy(bytes.data() + static_cast<size_t>(row) * static_cast<size_t>(rgba->w) * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  auto texture = std::make_shared<const Texture2D>(std::move(name), rgba->w, rgba->h, std::move(bytes));
  SDL_FreeSurface(rgba);
  return texture;
}

}  // namespace

Texture2D::Texture2D(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {}

std::shared_ptr<const Texture2D> Texture2D::Load(std::string_view path) {
  const std::string file = FindPng(path);
  if (file.empty()) {
    Log::Warning("Texture2D: no picture at " + std::string(path));
    return nullptr;
  }
  TextureCache& store = Engine::Get().Service<TextureCache>();
  auto& cache = store.byFile;
  if (auto it = cache.find(file); it != cache.end()) return it->second;
  std::shared_ptr<const Texture2D> texture;
  if (auto it = store.ahead.find(file); it != store.ahead.end()) {
    // Blocks until the worker has set this picture's value. The entry is then erased, as byFile
    // takes over.
    texture = it->second.get();
    store.ahead.erase(it);
  } else {
    texture = ReadPng(file, fs::path(file).stem().string());
  }
  // A failed read is not kept, so the next Load of the file tries again.
  if (texture) cache.emplace(file, texture);
  return texture;
}

void Texture2D::LoadAhead(const std::vector<std::string>& paths) {
  TextureCache& store = Engine::Get().Service<TextureCache>();
  std::vector<std::pair<std::string, std::shared_ptr<std::promise<std::shared_ptr<const Texture2D>>>>> jobs;
  for (const std::string& path : paths) {
    std::string file = FindPng(path);
    if (file.empty() || store.byFile.count(file) || store.ahead.count(file)) continue;
    auto promise = std::make_shared<std::promise<std::shared_ptr<const Texture2D>>>();
    // Entered before the worker starts, so a Load right after this call finds the future. It also
    // makes a path repeated in the same list pass the test above only once.
    store.ahead.emplace(file, promise->get_future().share());
    jobs.emplace_back(std::move(file), std::move(promise));
  }
  if (jobs.empty()) return;
  // The future is stored because one from std::async waits for its task when destroyed; dropping
  // it here would make LoadAhead block.
  store.batches.push_back(std::async(std::launch::async, [jobs = std::move(jobs)] {
    for (const auto& [file, promise] : jobs) promise->set_value(ReadPng(file, fs::path(file).stem().string()));
    // SDL keeps an error buffer per thread that calls it; the reader frees its own before it ends.
    SDL_TLSCleanup();
  }));
}

int Texture2D::UnloadUnused() {
  auto& cache = Engine::Get().Service<TextureCache>().byFile;
  // A count of 1 means the cache is the sole holder. Pictures still in the ahead map are not
  // looked at.
  return static_cast<int>(std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; }));
}

Color Texture2D::GetPixel(int x, int y) const {
  if (width_ <= 0 || height_ <= 0) return Color::clear();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const int row = height_ - 1 - y;  // the file's rows run top down
  // In a picture 4 wide and 3 high, the point (3, 0) is in stored row 2, so its bytes start at (2
  // * 4 + 3) * 4 = 44.
  const uint8_t* p = rgba_.data() + (static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace engine
