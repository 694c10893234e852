// A picture in memory that a painter draws on with SDL's software renderer; no display needed.
// Screenshots and tests draw here and read the pixels back.
#pragma once
#include <cstddef>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

struct SDL_Surface;

namespace engine {

class Painter;

class OffscreenTarget {
 public:
  // A width x height picture showing the logical 1080 x 1920 screen (9:16 kept, letterboxed).
  // batched: the painter packs its textures into pages, as the window's does.
  explicit OffscreenTarget(int width = 1080, int height = 1920, bool batched = false);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool ok() const;
  int width() const { return width_; }
  int height() const { return height_; }
  // Paints in logical points; valid while the target lives.
  Painter& painter();
  // Takes the picture of another target of the same size; false when the sizes differ.
  bool CopyFrom(OffscreenTarget& other);
  // Lets go of the painter's textures (the picture stays).
  void ForgetImages();
  // The painter's page textures made a frame (0: no limit), and whether the last picture left out
  // nothing waiting for its page.
  void SetUploadBudget(size_t bytesPerFrame);
  bool AllDrawn() const;
  // The pixel at x, y counted from the lower left of the picture.
  Color PixelAt(int x, int y);
  bool SavePng(const std::string& path);
  // A part of the picture in its pixels (origin lower left).
  bool SavePngRegion(const std::string& path, const Rect& region);

  // The pictures side by side, left to right, as one PNG as tall as the tallest.
  static bool SavePngSideBySide(const std::string& path, const std::vector<OffscreenTarget*>& tiles);
  // The same, the pictures put together at once and the file written on a worker thread; the future
  // answers whether it was written. An invalid future when the pictures could not be put together.
  static std::future<bool> SavePngSideBySideLater(const std::string& path, const std::vector<OffscreenTarget*>& tiles);
  // The same with the pictures handed over: the worker puts them together, writes the file and frees
  // them, and spent with them (a target whose textures would take the main thread milliseconds to free).
  static std::future<bool> SavePngSideBySideLater(const std::string& path, std::vector<std::unique_ptr<OffscreenTarget>> tiles,
                                                  std::unique_ptr<OffscreenTarget> spent);

  // The size of a PNG on disk; nothing when it cannot be read.
  static std::optional<std::pair<int, int>> ReadPngSize(const std::string& path);
  // One pixel of a PNG on disk, origin lower left.
  static std::optional<Color> ReadPngPixel(const std::string& path, int x, int y);

 private:
  // The pictures side by side in a new surface the caller frees; none when one cannot be read.
  static SDL_Surface* SideBySide(const std::vector<OffscreenTarget*>& tiles);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int width_;
  int height_;
};

}  // namespace engine
