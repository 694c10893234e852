// Texts a frame has no room for, laid out and drawn into pictures on a worker of their own: a screen
// that opens with many new texts lays out in its first frame only what fits a small budget of the
// main thread's time, and the rest show a frame or two later with their pictures ready, so the frame
// only uploads them. Off (every text laid out in its frame) until a window turns it on; headless runs
// and their screenshots never wait for a text.
#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/TextLayout.h"

struct SDL_Surface;

namespace engine {

class TextAhead {
 public:
  static TextAhead& Get();

  void SetEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  // A new frame: its budget of main-thread text work starts again.
  void NewFrame();
  // The main thread spent this long on text outside Layout (a run's picture drawn in the frame).
  void Spend(std::chrono::steady_clock::duration spent);

  // The text's layout: the kept one, or one laid out now while the frame's budget lasts; false while
  // the worker lays it out, or while its pictures wait for a frame with room to upload them (the
  // caller shows what it showed before).
  bool Layout(std::string_view text, const TextStyle& style, Vector2 box, TextLayoutResult& out);
  // The picture of a run the worker drew (white, tinted when drawn), now the caller's to free; none
  // when it has not drawn it.
  SDL_Surface* TakePicture(const std::string& runKey);
  // Waits until the worker has nothing left to do (tests).
  void WaitUntilIdle();

  TextAhead(const TextAhead&) = delete;
  TextAhead& operator=(const TextAhead&) = delete;

 private:
  TextAhead();
  ~TextAhead();
  struct Job {
    std::string text;
    TextStyle style;
    Vector2 box;
  };
  bool Uploads(const TextLayoutResult& laid);
  void Work();
  void Draw(const Job& job);

  bool enabled_ = false;
  std::chrono::steady_clock::duration spent_{};
  size_t uploaded_ = 0;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  std::unordered_set<std::string> queued_;  // the jobs' layout keys, waiting or being laid out
  bool busy_ = false;
  bool stopping_ = false;
  std::thread worker_;
  // Pictures drawn and not yet taken, the oldest let go past the bound.
  std::unordered_map<std::string, SDL_Surface*> pictures_;
  std::deque<std::string> pictureOrder_;
  // Pictures of the texts this frame lays out, to be taken in its drawing.
  std::unordered_map<std::string, SDL_Surface*> granted_;
};

}  // namespace engine
