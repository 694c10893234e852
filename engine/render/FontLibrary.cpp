#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;
// Two of each weight: an open face holds about 2.4 MB, which the window's memory feels, and opening
// one costs about 1.7 ms; a face set to another size costs a fraction of a millisecond. The screens set
// their texts in a dozen sizes, most of them drawn on the text worker, so a third face a weight saved
// the main thread few switches.
constexpr size_t kFacesPerWeight = 2;
// The sizes most texts are set in, opened ahead in this order so the faces a screen's first frame
// asks for are open already (the rest are sizes these are set to).
constexpr int kAheadSizes[kFacesPerWeight] = {24, 30};

// Counts code points, and the wide (CJK, Hangul, kana) ones among them, for the approximate metrics.
void CountCodePoints(std::string_view s, int& narrow, int& wide) {
  narrow = wide = 0;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp = c;
    int len = 1;
    if (c >= 0xF0) { len = 4; cp = c & 0x07; }
    else if (c >= 0xE0) { len = 3; cp = c & 0x0F; }
    else if (c >= 0xC0) { len = 2; cp = c & 0x1F; }
    for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    if (cp >= 0x1100) ++wide; else ++narrow;
  }
}
}  // namespace

FontLibrary& FontLibrary::Get() {
  static FontLibrary library;
  return library;
}

thread_local FontLibrary::FaceSet* FontLibrary::threadFaces_ = nullptr;

FontLibrary::FontLibrary() : regularBytes_(TEASHOP_FONT_PATH), boldBytes_(TEASHOP_FONT_BOLD_PATH) {
  main_.perWeight = kFacesPerWeight;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    Log::Error(std::string("Fonts: TTF_Init failed: ") + TTF_GetError());
    available_ = false;
    return;
  }
  initialised_ = true;
  openingAhead_ = true;
  ahead_ = std::thread([this] {
    OpenAhead();
    // SDL keeps an error buffer per thread that calls it; the opener frees its own before it ends.
    SDL_TLSCleanup();
  });
}

FontLibrary::~FontLibrary() {
  if (ahead_.joinable()) ahead_.join();
  // Fonts are closed at exit only when SDL_ttf is still up; the order of static teardown is not ours.
  if (!initialised_ || TTF_WasInit() == 0) return;
  for (Face& face : main_.faces) TTF_CloseFont(face.font);
  main_.faces.clear();
  for (FaceSet& set : own_) {
    for (Face& face : set.faces) TTF_CloseFont(face.font);
    set.faces.clear();
  }
}

void FontLibrary::UseOwnFaces(size_t perWeight) {
  std::lock_guard<std::mutex> opening(openMutex_);
  FaceSet& set = own_.emplace_back();
  set.perWeight = std::max<size_t>(1, perWeight);
  threadFaces_ = &set;
}

void FontLibrary::CloseOwnFaces() {
  if (!threadFaces_ || !initialised_) return;
  std::lock_guard<std::mutex> opening(openMutex_);
  std::lock_guard<std::mutex> lock(threadFaces_->mutex);
  for (Face& face : threadFaces_->faces) TTF_CloseFont(face.font);
  threadFaces_->faces.clear();
}

FontLibrary::FaceSet& FontLibrary::Own() { return threadFaces_ ? *threadFaces_ : main_; }

// Each open costs a few milliseconds of parsing the font's tables: done here, off the frames. FreeType
// opens one face at a time (openMutex_); the main thread meanwhile draws with the faces it has.
void FontLibrary::OpenAhead() {
  for (int size : kAheadSizes) {
    for (bool bold : {false, true}) {
      if (!available_) break;
      std::lock_guard<std::mutex> opening(openMutex_);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (HasShare(main_, size, bold)) continue;
      }
      TTF_Font* font = Open(size, bold);
      if (!font) break;
      std::lock_guard<std::mutex> lock(mutex_);
      main_.faces.push_back({font, size, bold});
    }
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    openingAhead_ = false;
  }
  opened_.notify_all();
}

// The size is open already, or the weight has all its faces; the caller holds the set's mutex.
bool FontLibrary::HasShare(const FaceSet& set, int size, bool bold) const {
  size_t sameWeight = 0;
  for (const Face& f : set.faces) {
    if (f.bold != bold) continue;
    if (f.size == size) return true;
    ++sameWeight;
  }
  return sameWeight >= set.perWeight;
}

void FontLibrary::WaitForOpened() {
  std::unique_lock<std::mutex> lock(mutex_);
  opened_.wait(lock, [this] { return !openingAhead_; });
}

size_t FontLibrary::openFaces() {
  std::lock_guard<std::mutex> opening(openMutex_);
  std::lock_guard<std::mutex> lock(mutex_);
  size_t open = main_.faces.size();
  for (const FaceSet& set : own_) open += set.faces.size();
  return open;
}

_TTF_Font* FontLibrary::Open(int size, bool bold) {
  const char* path = bold ? TEASHOP_FONT_BOLD_PATH : TEASHOP_FONT_PATH;
  auto openBytes = [size](const MappedFile& bytes) -> TTF_Font* {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
  };
  TTF_Font* font = openBytes(bold ? boldBytes_ : regularBytes_);
  if (!font && bold) font = openBytes(regularBytes_);  // a missing bold face still reads
  if (!font) {
    if (!warned_.exchange(true))
      Log::Error(std::string("Fonts: cannot open ") + path + ": " + TTF_GetError() + "; using approximate metrics");
    available_ = false;
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return font;
}

_TTF_Font* FontLibrary::Font(int size, bool bold) {
  if (!available_) return nullptr;
  size = std::clamp(size, kMinSize, kMaxSize);
  FaceSet& set = Own();
  {
    std::lock_guard<std::mutex> lock(set.mutex);
    if (_TTF_Font* font = Reuse(set, size, bold)) return font;
  }
  // A face of its own for the size: opened one at a time with the worker's, and looked for again
  // once the worker's open is done (it may have been this size).
  std::lock_guard<std::mutex> opening(openMutex_);
  {
    std::lock_guard<std::mutex> lock(set.mutex);
    if (_TTF_Font* font = Reuse(set, size, bold)) return font;
  }
  TTF_Font* font = Open(size, bold);
  if (!font) return nullptr;
  std::lock_guard<std::mutex> lock(set.mutex);
  set.faces.push_front({font, size, bold});
  return font;
}

// The open face of this size, or the weight's face used longest ago set to it once the weight has all
// its faces; none when a face is to be opened. The caller holds the set's mutex.
_TTF_Font* FontLibrary::Reuse(FaceSet& set, int size, bool bold) {
  std::list<Face>& faces = set.faces;
  size_t sameWeight = 0;
  auto oldest = faces.end();
  for (auto it = faces.begin(); it != faces.end(); ++it) {
    if (it->bold != bold) continue;
    if (it->size == size) {
      faces.splice(faces.begin(), faces, it);
      return it->font;
    }
    ++sameWeight;
    oldest = it;
  }
  if (sameWeight >= set.perWeight && oldest != faces.end() && TTF_SetFontSize(oldest->font, size) == 0) {
    oldest->size = size;
    faces.splice(faces.begin(), faces, oldest);
    return oldest->font;
  }
  return nullptr;
}

const FontLibrary::Metrics* FontLibrary::MetricsOf(int size, bool bold) {
  size = std::clamp(size, kMinSize, kMaxSize);
  const auto key = std::make_pair(size, bold);
  {
    std::lock_guard<std::mutex> lock(cacheMutex_);
    if (auto it = metrics_.find(key); it != metrics_.end()) return &it->second;
  }
  TTF_Font* font = Font(size, bold);
  if (!font) return nullptr;
  Metrics m{static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontHeight(font))};
  std::lock_guard<std::mutex> lock(cacheMutex_);
  return &metrics_.emplace(key, m).first->second;  // the map's entries stay where they are
}

Vector2 FontLibrary::ApproximateSize(std::string_view utf8, int size) {
  int narrow = 0, wide = 0;
  CountCodePoints(utf8, narrow, wide);
  float s = static_cast<float>(size);
  return {(narrow * 0.55f + wide * 1.0f) * s, s * 1.45f};
}

Vector2 FontLibrary::MeasureRun(std::string_view utf8, int size, bool bold) {
  std::string key = std::to_string(std::clamp(size, kMinSize, kMaxSize)) + (bold ? "b|" : "r|");
  key.append(utf8);
  {
    std::lock_guard<std::mutex> lock(cacheMutex_);
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
  }
  TTF_Font* font = Font(size, bold);
  if (!font) return ApproximateSize(utf8, size);
  if (utf8.empty()) return {0.0f, MetricsOf(size, bold)->height};
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, key.c_str() + (key.size() - utf8.size()), &w, &h) != 0) return ApproximateSize(utf8, size);
  const Vector2 measured{static_cast<float>(w), static_cast<float>(h)};
  std::lock_guard<std::mutex> lock(cacheMutex_);
  if (measured_.size() >= kMeasuredLimit) measured_.clear();
  measured_.emplace(std::move(key), measured);
  return measured;
}

float FontLibrary::Ascent(int size, bool bold) {
  const Metrics* m = MetricsOf(size, bold);
  if (!m) return static_cast<float>(size) * 1.16f;
  return m->ascent;
}

float FontLibrary::Descent(int size, bool bold) {
  const Metrics* m = MetricsOf(size, bold);
  if (!m) return static_cast<float>(size) * 0.29f;
  return m->height - m->ascent;
}

}  // namespace engine
