// The fonts text is measured and drawn with, from the two font files: a few open faces per weight,
// each set to the size asked for, since every open face of a CJK font holds megabytes of its tables;
// the faces are opened on a worker from the start, so a screen's first frame never opens one. The
// files' bytes are held in memory, so no glyph is read from disk on the main thread. A thread that
// draws text beside the main thread takes faces of its own (a face is used by one thread at a time);
// what is measured is shared. Works without a window; when a font cannot be opened it answers
// approximate metrics instead.
#pragma once
#include <atomic>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/core/MappedFile.h"
#include "engine/math/Vector2.h"

struct _TTF_Font;

namespace engine {

class FontLibrary {
 public:
  static FontLibrary& Get();

  // The calling thread's SDL_ttf font of this size and weight, good until its next call; none when
  // the font file cannot be opened.
  _TTF_Font* Font(int size, bool bold);
  // Gives the calling thread (not the main one) faces of its own, up to perWeight of each weight;
  // they are closed with the library, or by CloseOwnFaces.
  void UseOwnFaces(size_t perWeight);
  // Closes the calling thread's own faces (each holds megabytes), when it has any: a worker with
  // nothing to do gives them back, and opens them again at its next text. The main thread's stay.
  void CloseOwnFaces();
  // How many faces are open (for the memory they hold).
  size_t openFaces();
  // Waits until the faces opened ahead are open (tests and benchmarks; the game never waits).
  void WaitForOpened();
  bool available() const { return available_; }

  // Advance width and the height of the drawn run (the glyph picture's height).
  Vector2 MeasureRun(std::string_view utf8, int size, bool bold);
  // Distance between baselines of consecutive lines before line spacing.
  static float LineHeight(int size) { return static_cast<float>(size) * 1.2f; }
  // From the top of the drawn run down to its baseline.
  float Ascent(int size, bool bold);
  // From the baseline down to the bottom of the drawn run (positive).
  float Descent(int size, bool bold);

  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

 private:
  FontLibrary();
  ~FontLibrary();
  static Vector2 ApproximateSize(std::string_view utf8, int size);
  // Opens one face; the caller holds openMutex_ (FreeType's library opens one face at a time).
  _TTF_Font* Open(int size, bool bold);
  struct FaceSet;
  _TTF_Font* Reuse(FaceSet& set, int size, bool bold);
  bool HasShare(const FaceSet& set, int size, bool bold) const;
  void OpenAhead();
  FaceSet& Own();

  MappedFile regularBytes_;
  MappedFile boldBytes_;
  struct Face {
    _TTF_Font* font = nullptr;
    int size = 0;
    bool bold = false;
  };
  // One thread's open faces, at most perWeight of each weight; the most recently used first. The
  // main thread's set is filled ahead by the opener while the main thread draws with it (mutex).
  struct FaceSet {
    std::list<Face> faces;
    size_t perWeight = 0;
    std::mutex mutex;
  };
  FaceSet main_;
  std::list<FaceSet> own_;  // the other threads' sets, guarded by openMutex_
  static thread_local FaceSet* threadFaces_;
  std::mutex& mutex_ = main_.mutex;
  // FreeType opens and closes one face at a time.
  std::mutex openMutex_;
  std::condition_variable opened_;
  bool openingAhead_ = false;
  std::thread ahead_;
  // Measured once per size and weight, whichever face then holds the size.
  struct Metrics {
    float ascent = 0.0f;
    float height = 0.0f;
  };
  const Metrics* MetricsOf(int size, bool bold);
  std::map<std::pair<int, bool>, Metrics> metrics_;
  // Guards metrics_ and measured_, which every thread's faces share.
  std::mutex cacheMutex_;
  // Runs measured before, by size, weight and text: a layout measures glyph by glyph, and a screen
  // opening lays out texts whose glyphs and words were mostly measured already; a hit also keeps
  // the faces from being switched to that size.
  std::unordered_map<std::string, Vector2> measured_;
  static constexpr size_t kMeasuredLimit = 32768;
  bool initialised_ = false;
  std::atomic<bool> available_{true};
  std::atomic<bool> warned_{false};
};

}  // namespace engine
