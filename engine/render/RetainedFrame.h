// A batched painter's frame kept as a list of draws and sent at its end, so that a long run of draws
// at the start or the end of the frame that is the same as in the frames before is drawn from a
// picture of it kept from then: only what changed costs the rasterizer its triangles.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class RetainedFrame {
 public:
  explicit RetainedFrame(SDL_Renderer* renderer);
  ~RetainedFrame();
  RetainedFrame(const RetainedFrame&) = delete;
  RetainedFrame& operator=(const RetainedFrame&) = delete;

  // Starts a frame (ending one still open) cleared to the colour; letterboxed: the output is not 9:16,
  // so it is cleared black and the logical width x height area gets the colour.
  void Begin(uint8_t r, uint8_t g, uint8_t b, bool letterboxed, int width, int height);
  // The clip the draws after it keep to, in logical pixels from the top left; none: the whole screen.
  void SetClip(bool clipped, int x, int y, int w, int h);
  // Triangles from a texture (none: plain colour); not blended: written over what lies below.
  void Add(SDL_Texture* texture, bool blended, const SDL_Vertex* v, int nv, const int* index, int ni);
  // Sends what was added since the last send. The frame's first send may draw kept pictures; a later
  // one (what came after a read, or before a texture is destroyed) sends its draws as they are.
  void Send();
  // Ends the frame: sends what is left and remembers the frame for the next one.
  void End();
  // The textures the kept pictures were drawn from may have changed: they are drawn afresh.
  void Forget();
  // The renderer calls made since the last take.
  long TakeDrawCalls();

  // Frames in a row a run must stay the same before it is kept, and the fewest draws worth keeping.
  static constexpr int kSteadyFrames = 3;
  static constexpr size_t kFewestKept = 8;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
