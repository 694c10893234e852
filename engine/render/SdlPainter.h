// Paints on an SDL renderer in logical screen points (1080 x 1920, origin lower left, y up),
// flipping to SDL's top-left origin; keeps the textures of pictures and text runs it made.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/render/Painter.h"

struct SDL_Renderer;

namespace engine {

class SdlPainter : public Painter {
 public:
  // The renderer must outlive the painter; screenHeight is the logical height y is flipped against.
  // A batched painter packs text, small pictures and plain colours into shared texture pages, so
  // the renderer joins runs of them into single draw calls (what a GPU, or a software GL, wants).
  explicit SdlPainter(SDL_Renderer* renderer, float screenHeight = 1920.0f, bool batched = false);
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  void FillRect(const Rect& r, const Color& c, float cornerRadius = 0.0f) override;
  void StrokeRect(const Rect& r, const Color& c, float width = 2.0f) override;
  void FillCircle(Vector2 center, float radius, const Color& c) override;
  // Placeholders are symmetric, so flips change only pictures; the label always reads the right way.
  void DrawSprite(const Sprite& s, const Rect& r, const Color& tint, float rotationDegrees = 0.0f,
                  const SpriteDrawOptions& options = {}) override;
  // Filled clockwise from the top.
  void DrawRadial(const Sprite& s, const Rect& r, const Color& tint, float fill) override;
  void DrawText(const TextLayoutResult& text, Vector2 origin, const TextStyle& style, float alpha = 1.0f,
                float rotationDegrees = 0.0f, Vector2 pivot = {}) override;
  void PushClip(const Rect& r) override;
  void PopClip() override;
  void Clear(const Color& c) override;
  void DrawSpriteRegion(const Sprite& s, const Rect& r, const Rect& uv, const Color& tint) override;
  void DrawSpriteSliced(const Sprite& s, const Rect& r, const Color& tint, float insetScale = 1.0f) override;

  // At most this many bytes of sprite page textures made a frame (0, as at first: no limit); a sprite
  // whose page is not made yet draws nothing until it is, a frame or two later. A large page is then
  // made in bands of rows.
  void SetUploadBudget(size_t bytesPerFrame);
  // Whether every draw since the last clear was drawn: none waited for its page to be read or made.
  bool AllDrawn() const;
  // Reads and makes, within the frame's budget, the page a sprite drawn over box would be drawn from,
  // drawing nothing; true when it is ready (or the sprite has no page, or box does not show).
  bool MakeReady(const Sprite& s, const Rect& box);
  // Forgets loaded pictures, so changed files are read again.
  void ForgetImages();
  // Hands what a batched painter holds to the renderer; before presenting or reading pixels.
  void Flush();
  // The draw calls the renderer makes of what was drawn since the last take (a clear is one).
  long TakeDrawCalls();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
