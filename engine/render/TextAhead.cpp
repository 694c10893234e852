#include "engine/render/TextAhead.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/RunTextures.h"
#include "engine/resources/SpritePages.h"

namespace engine {

namespace {
// The main thread's text work a frame may take before the rest waits for the worker: a text-heavy
// screen's first frame then stays well inside a frame's time with its other work.
constexpr std::chrono::microseconds kFrameBudget{1000};
// A text this long (about twenty wide glyphs) can take the frame's share alone: laid out on the worker
// whenever the worker is on.
constexpr size_t kLongText = 64;
// The bytes of the worker's pictures a frame uploads: the rest wait a frame, each text whole.
constexpr size_t kUploadBytesPerFrame = 512 << 10;
// Pictures drawn and never asked for (the text went away first) are let go past this many.
constexpr size_t kPictureLimit = 600;
// The worker's faces per weight: one, set to each size in turn (its time is not a frame's), since
// each face holds megabytes.
constexpr size_t kWorkerFaces = 1;
// With nothing to lay out for this long, the worker closes its faces (reopening one costs it a couple
// of milliseconds of its own time, never a frame's).
constexpr std::chrono::milliseconds kQuietBeforeClosing{1000};
}  // namespace

TextAhead& TextAhead::Get() {
  static TextAhead ahead;
  return ahead;
}

// The fonts are made first, so they outlast the worker at exit.
TextAhead::TextAhead() { FontLibrary::Get(); }

TextAhead::~TextAhead() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  for (auto* kept : {&granted_, &pictures_})
    for (auto& [key, surface] : *kept) SDL_FreeSurface(surface);
}

void TextAhead::SetEnabled(bool enabled) { enabled_ = enabled; }

void TextAhead::NewFrame() {
  spent_ = {};
  uploaded_ = 0;
  // Granted and not taken: the painter had the run already, or the text was out of sight.
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& [key, surface] : granted_) SDL_FreeSurface(surface);
  granted_.clear();
}

void TextAhead::Spend(std::chrono::steady_clock::duration spent) { spent_ += spent; }

bool TextAhead::Layout(std::string_view text, const TextStyle& style, Vector2 box, TextLayoutResult& out) {
  if (TextLayout::Find(text, style, box, out)) return !enabled_ || Uploads(out);
  std::string key;
  if (enabled_) {
    key = TextLayout::Key(text, style, box);
    std::lock_guard<std::mutex> lock(mutex_);
    if (queued_.count(key)) return false;
  }
  if (!enabled_ || (spent_ < kFrameBudget && text.size() < kLongText)) {
    const auto start = std::chrono::steady_clock::now();
    out = TextLayout::Layout(text, style, box);
    spent_ += std::chrono::steady_clock::now() - start;
    return true;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queued_.insert(std::move(key));
    jobs_.push_back({std::string(text), style, box});
    if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  }
  wake_.notify_one();
  return false;
}

// Whether the frame takes the layout's pictures the worker drew: all of them, while its share of
// uploads lasts (a frame's first text always goes).
bool TextAhead::Uploads(const TextLayoutResult& laid) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (pictures_.empty()) return true;
  size_t bytes = 0;
  std::vector<std::unordered_map<std::string, SDL_Surface*>::iterator> waiting;
  for (const TextRun& run : laid.runs) {
    if (run.text.empty()) continue;
    auto it = pictures_.find(RunTextures::Key(run));
    if (it == pictures_.end()) continue;
    bytes += static_cast<size_t>(it->second->pitch) * static_cast<size_t>(it->second->h);
    waiting.push_back(it);
  }
  if (bytes > 0 && uploaded_ > 0 && uploaded_ + bytes > kUploadBytesPerFrame) return false;
  uploaded_ += bytes;
  // This frame's to take; what it does not take is let go when the next begins, so a picture the
  // painter never asks for holds no text back.
  for (auto it : waiting) {
    granted_.insert_or_assign(it->first, it->second);
    pictures_.erase(it);
  }
  return true;
}

SDL_Surface* TextAhead::TakePicture(const std::string& runKey) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto* kept : {&granted_, &pictures_}) {
    auto it = kept->find(runKey);
    if (it == kept->end()) continue;
    SDL_Surface* surface = it->second;
    kept->erase(it);
    return surface;
  }
  return nullptr;
}

void TextAhead::WaitUntilIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void TextAhead::Work() {
  FontLibrary::Get().UseOwnFaces(kWorkerFaces);
  std::unique_lock<std::mutex> lock(mutex_);
  bool drewSinceClosing = false;
  for (;;) {
    const auto work = [this] { return stopping_ || !jobs_.empty(); };
    if (drewSinceClosing && !wake_.wait_for(lock, kQuietBeforeClosing, work)) {
      // A steady screen's texts are all laid out: the worker's faces go until the next burst.
      lock.unlock();
      FontLibrary::Get().CloseOwnFaces();
      SpritePages::GiveBackFreedMemory();
      lock.lock();
      drewSinceClosing = false;
    }
    wake_.wait(lock, work);
    if (stopping_) break;
    drewSinceClosing = true;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    Draw(job);
    lock.lock();
    queued_.erase(TextLayout::Key(job.text, job.style, job.box));
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
  lock.unlock();
  // SDL keeps an error buffer per thread that calls it; the worker frees its own before it ends.
  SDL_TLSCleanup();
}

// Lays the text out with the worker's faces, draws each run's picture, and only then keeps the
// layout: the main thread, finding it, finds the pictures too.
void TextAhead::Draw(const Job& job) {
  const TextLayoutResult laid = TextLayout::Compute(job.text, job.style, job.box);
  for (const TextRun& run : laid.runs) {
    if (run.text.empty()) continue;
    std::string key = RunTextures::Key(run);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (pictures_.count(key) || granted_.count(key)) continue;
    }
    TTF_Font* font = FontLibrary::Get().Font(run.fontSize, run.bold);
    if (!font) break;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) continue;
    std::lock_guard<std::mutex> lock(mutex_);
    if (pictureOrder_.size() >= 4 * kPictureLimit) {
      // Mostly taken already: keep the order of those still here.
      std::erase_if(pictureOrder_, [this](const std::string& k) { return !pictures_.count(k); });
    }
    while (pictures_.size() >= kPictureLimit && !pictureOrder_.empty()) {
      auto old = pictures_.find(pictureOrder_.front());
      pictureOrder_.pop_front();
      if (old == pictures_.end()) continue;
      SDL_FreeSurface(old->second);
      pictures_.erase(old);
    }
    pictures_.emplace(key, surface);
    pictureOrder_.push_back(std::move(key));
  }
  TextLayout::Keep(job.text, job.style, job.box, laid);
}

}  // namespace engine
