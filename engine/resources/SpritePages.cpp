#include "engine/resources/SpritePages.h"

#include <SDL.h>
#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
constexpr std::chrono::milliseconds kQuietBeforeGivingBack{1000};

// A page as asked for: its file and how much smaller than the page's own pixels.
using Key = std::pair<std::string, int>;

int Shrink(int shrink) { return shrink == 2 ? 2 : 1; }

struct Page {
  SpritePages::State state = SpritePages::State::Unknown;
  std::unique_ptr<SpritePages::Pixels> pixels;
};

// The allocator keeps what is freed for its next allocations, and a page's megabytes freed among
// longer-lived ones stay the process's; here they go back to the system. On a reader, as it takes a
// millisecond or two.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// Set as the loader is destroyed at exit. Constant-initialised and never destroyed itself, so what is
// freed later in the exit's teardown (a kept off-screen target's textures) can ask it and let its pages
// go without reaching the loader that is gone.
std::atomic<bool> loaderGone{false};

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
    loaderGone = true;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
      queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  SpritePages::State Request(const Key& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    Page& page = pages_[key];
    if (page.state == SpritePages::State::Unknown) {
      page.state = SpritePages::State::Loading;
      queue_.push_back(key);
      ++loading_;
      wake_.notify_one();
    }
    return page.state;
  }

  const SpritePages::Pixels* Ready(const Key& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = pages_.find(key);
    if (it != pages_.end() && it->second.state == SpritePages::State::Ready) return it->second.pixels.get();
    return nullptr;
  }

  // The pixels are freed by a reader: a page's megabytes given back to the system cost the frame
  // that made its texture a few milliseconds more.
  void Release(const Key& key) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = pages_.find(key);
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

  void GiveBack() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      giveBack_ = true;
    }
    wake_.notify_one();
  }

  bool WaitIdle(int timeoutMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    return idle_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return loading_ == 0; });
  }

  int decoded() {
    std::lock_guard<std::mutex> lock(mutex_);
    return decoded_;
  }

  SpritePages::State Wanted(const Key& key) {
    const SpritePages::State state = Request(key);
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
      Key key;
      std::vector<std::unique_ptr<SpritePages::Pixels>> unused;
      bool giveBack = false;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        const auto work = [this] { return stopping_ || !queue_.empty() || !freeing_.empty(); };
        if (giveBack_) {
          // Only after a quiet second: a screen opening reads its pages and makes their textures over a
          // few frames, and the hand-back holds the allocator's locks for a millisecond or two.
          if (!wake_.wait_for(lock, kQuietBeforeGivingBack, work) && giveBack_) {
            giveBack = true;
            giveBack_ = false;
          }
        } else {
          wake_.wait(lock, [&] { return work() || giveBack_; });
        }
        if (stopping_) return;
        unused.swap(freeing_);
        giveBack_ = giveBack_ || !unused.empty();
        if (!queue_.empty()) {
          key = queue_.front();
          queue_.pop_front();
        }
      }
      unused.clear();
      if (giveBack) ReturnFreedMemory();
      if (key.first.empty()) continue;
      std::unique_ptr<SpritePages::Pixels> pixels = Decode(key.first);
      if (pixels && key.second > 1) pixels = std::make_unique<SpritePages::Pixels>(SpritePages::Halved(*pixels));
      {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = pages_.find(key);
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
  std::deque<Key> queue_;
  std::vector<std::unique_ptr<SpritePages::Pixels>> freeing_;
  std::map<Key, Page> pages_;
  int loading_ = 0;
  int decoded_ = 0;
  std::atomic<long> missed_{0};
  bool stopping_ = false;
  bool giveBack_ = false;
  std::vector<std::thread> threads_;
};

Loader& TheLoader() {
  static Loader loader;
  return loader;
}

}  // namespace

void SpritePages::Request(const std::string& file, int shrink) { TheLoader().Request({file, Shrink(shrink)}); }

SpritePages::State SpritePages::Get(const std::string& file, int shrink) { return TheLoader().Wanted({file, Shrink(shrink)}); }

long SpritePages::missedCount() { return TheLoader().missed(); }

const SpritePages::Pixels* SpritePages::Ready(const std::string& file, int shrink) {
  const Key key{file, Shrink(shrink)};
  if (const Pixels* p = TheLoader().Ready(key)) return p;
  TheLoader().Request(key);
  return nullptr;
}

void SpritePages::Release(const std::string& file, int shrink) {
  if (loaderGone) return;
  TheLoader().Release({file, Shrink(shrink)});
}

SpritePages::Pixels SpritePages::Halved(const Pixels& full) {
  Pixels half;
  half.shrink = full.shrink * 2;
  half.width = (full.width + 1) / 2;
  half.height = (full.height + 1) / 2;
  half.rgba.assign(static_cast<size_t>(half.width) * static_cast<size_t>(half.height) * 4, 0);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      uint32_t alpha = 0, rgb[3] = {0, 0, 0};
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const int sx = 2 * x + dx, sy = 2 * y + dy;
          if (sx >= full.width || sy >= full.height) continue;
          const uint8_t* p = &full.rgba[(static_cast<size_t>(sy) * static_cast<size_t>(full.width) + static_cast<size_t>(sx)) * 4];
          alpha += p[3];
          for (int c = 0; c < 3; ++c) rgb[c] += static_cast<uint32_t>(p[c]) * p[3];
        }
      }
      uint8_t* out = &half.rgba[(static_cast<size_t>(y) * static_cast<size_t>(half.width) + static_cast<size_t>(x)) * 4];
      out[3] = static_cast<uint8_t>((alpha + 2) / 4);
      if (alpha == 0) continue;
      for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>((rgb[c] + alpha / 2) / alpha);
    }
  }
  return half;
}

bool SpritePages::Loading() { return TheLoader().Loading(); }

void SpritePages::GiveBackFreedMemory() {
  if (loaderGone) return;
  TheLoader().GiveBack();
}

bool SpritePages::WaitIdle(int timeoutMs) { return TheLoader().WaitIdle(timeoutMs); }

int SpritePages::decodedCount() { return TheLoader().decoded(); }

void SpritePages::Reset() { TheLoader().Reset(); }

}  // namespace engine
