#include "engine/resources/SpritePages.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Two readers: a screen's few pages come in together, and the cold start's hall pages in parallel
// with the rest of the start.
constexpr int kReaders = 2;

struct Page {
  SpritePages::State state = SpritePages::State::Unknown;
  std::unique_ptr<SpritePages::Pixels> pixels;
};

class Loader {
 public:
  Loader() {
    // SDL keeps an error buffer per thread that calls it; a reader frees its own before it ends.
    for (int k = 0; k < kReaders; ++k) threads_.emplace_back([this] {
      Run();
      SDL_TLSCleanup();
    });
  }
  ~Loader() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
      queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  SpritePages::State Request(const std::string& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    Page& page = pages_[file];
    if (page.state == SpritePages::State::Unknown) {
      page.state = SpritePages::State::Loading;
      queue_.push_back(file);
      ++loading_;
      wake_.notify_one();
    }
    return page.state;
  }

  const SpritePages::Pixels* Ready(const std::string& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = pages_.find(file);
    if (it != pages_.end() && it->second.state == SpritePages::State::Ready) return it->second.pixels.get();
    return nullptr;
  }

  // The pixels are freed by a reader: a page's megabytes given back to the system cost the frame
  // that made its texture a few milliseconds more.
  void Release(const std::string& file) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = pages_.find(file);
      if (it == pages_.end() || it->second.state != SpritePages::State::Ready) return;
      if (it->second.pixels) freeing_.push_back(std::move(it->second.pixels));
      pages_.erase(it);
    }
    wake_.notify_one();
  }

  bool Loading() {
    std::lock_guard<std::mutex> lock(mutex_);
    return loading_ > 0;
  }

  bool WaitIdle(int timeoutMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    return idle_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return loading_ == 0; });
  }

  int decoded() {
    std::lock_guard<std::mutex> lock(mutex_);
    return decoded_;
  }

  SpritePages::State Wanted(const std::string& file) {
    const SpritePages::State state = Request(file);
    if (state == SpritePages::State::Loading) missed_.fetch_add(1);
    return state;
  }
  long missed() const { return missed_.load(); }

  void Reset() {
    std::unique_lock<std::mutex> lock(mutex_);
    loading_ -= static_cast<int>(queue_.size());
    queue_.clear();
    idle_.wait(lock, [this] { return loading_ <= 0; });
    loading_ = 0;
    pages_.clear();
  }

 private:
  void Run() {
    for (;;) {
      std::string file;
      std::vector<std::unique_ptr<SpritePages::Pixels>> unused;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty() || !freeing_.empty(); });
        if (stopping_) return;
        unused.swap(freeing_);
        if (queue_.empty()) continue;
        file = queue_.front();
        queue_.pop_front();
      }
      unused.clear();
      std::unique_ptr<SpritePages::Pixels> pixels = Decode(file);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = pages_.find(file);
        if (it != pages_.end() && it->second.state == SpritePages::State::Loading) {
          it->second.state = pixels ? SpritePages::State::Ready : SpritePages::State::Failed;
          it->second.pixels = std::move(pixels);
        }
        ++decoded_;
        if (loading_ > 0) --loading_;
      }
      idle_.notify_all();
    }
  }

  static std::unique_ptr<SpritePages::Pixels> Decode(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
      Log::Warning("Render: cannot read the sprite page " + file + " (" + IMG_GetError() + "), drawing placeholders");
      return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto pixels = std::make_unique<SpritePages::Pixels>();
    pixels->width = rgba->w;
    pixels->height = rgba->h;
    pixels->rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
      std::memcpy(&pixels->rgba[static_cast<size_t>(y) * rgba->w * 4],
                  static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                  static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::string> queue_;
  std::vector<std::unique_ptr<SpritePages::Pixels>> freeing_;
  std::map<std::string, Page> pages_;
  int loading_ = 0;
  int decoded_ = 0;
  std::atomic<long> missed_{0};
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

Loader& TheLoader() {
  static Loader loader;
  return loader;
}

}  // namespace

void SpritePages::Request(const std::string& file) { TheLoader().Request(file); }

SpritePages::State SpritePages::Get(const std::string& file) { return TheLoader().Wanted(file); }

long SpritePages::missedCount() { return TheLoader().missed(); }

const SpritePages::Pixels* SpritePages::Ready(const std::string& file) {
  if (const Pixels* p = TheLoader().Ready(file)) return p;
  TheLoader().Request(file);
  return nullptr;
}

void SpritePages::Release(const std::string& file) { TheLoader().Release(file); }

bool SpritePages::Loading() { return TheLoader().Loading(); }

bool SpritePages::WaitIdle(int timeoutMs) { return TheLoader().WaitIdle(timeoutMs); }

int SpritePages::decodedCount() { return TheLoader().decoded(); }

void SpritePages::Reset() { TheLoader().Reset(); }

}  // namespace engine
