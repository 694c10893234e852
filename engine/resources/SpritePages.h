// The sprite pages (PNG pictures that hold many sprites) read and decoded on worker threads, each only
// once a painter first draws one of its sprites (a screen that needs it has opened), so the main thread
// never waits on the disk and a screen never opened costs nothing; painters make their textures from
// the decoded pixels and the pixels then go. A page may be asked for at half its size (shrink 2), for
// a window that draws it at no more than half its pixels: a quarter of the memory, as sharp there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SpritePages {
 public:
  struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top first, 4 bytes a pixel (R, G, B, A)
    int shrink = 1;             // page pixels a side to one of these (the page is width * shrink wide)
  };
  enum class State { Unknown, Loading, Ready, Failed };

  // Starts reading the page at this file path unless it is read, being read or found unreadable; shrink
  // 2 reads it at half its width and height (each pixel the mean of four, weighed by their cover).
  static void Request(const std::string& file, int shrink = 1);
  // The page's state, requesting it when nobody has; a draw's question, counted in missedCount when
  // the page is not ready yet.
  static State Get(const std::string& file, int shrink = 1);
  // How many times a draw has found its page still being read, since the start: a capture that saw
  // this change while it drew waits for the pages and draws again.
  static long missedCount();
  // The decoded pixels of a ready page; none otherwise (the page is then requested). Valid until Release.
  static const Pixels* Ready(const std::string& file, int shrink = 1);
  // The caller has made its texture: the pixels are dropped, and a later Ready reads the page again.
  static void Release(const std::string& file, int shrink = 1);
  // Half the pixels a side: each the mean of the four it covers (weighed by their alpha, so no dark
  // fringe comes in from clear pixels), an odd last row or column taken with clear ones beyond it.
  static Pixels Halved(const Pixels& full);
  // True while a page is being read.
  static bool Loading();
  // Memory was freed (textures let go, a worker's faces closed): a reader hands what the allocator keeps
  // free, in every thread's arena, back to the system after a second with no page to read. The pixels
  // a reader frees are handed back so anyway.
  static void GiveBackFreedMemory();
  // Waits up to timeoutMs until no page is being read; false when some still are. For captures and
  // tests only: the game's frames never wait.
  static bool WaitIdle(int timeoutMs);
  // The number of times a page has been decoded since the start, to tell a test what was read.
  static int decodedCount();
  // Forgets every page (a test's resources folder changed).
  static void Reset();
};

}  // namespace engine
