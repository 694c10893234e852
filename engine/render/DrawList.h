// A painter that keeps the calls made on it, to put them on another painter later: a frame drawn once
// and replayed, or looked at call by call.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

class DrawList : public Painter {
 public:
  DrawList();
  ~DrawList() override;
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;

  void FillRect(const Rect& r, const Color& c, float cornerRadius = 0.0f) override;
  void StrokeRect(const Rect& r, const Color& c, float width = 2.0f) override;
  void FillCircle(Vector2 center, float radius, const Color& c) override;
  void DrawSprite(const Sprite& s, const Rect& r, const Color& tint, float rotationDegrees = 0.0f,
                  const SpriteDrawOptions& options = {}) override;
  void DrawRadial(const Sprite& s, const Rect& r, const Color& tint, float fill) override;
  void DrawText(const TextLayoutResult& text, Vector2 origin, const TextStyle& style, float alpha = 1.0f,
                float rotationDegrees = 0.0f, Vector2 pivot = {}) override;
  void PushClip(const Rect& r) override;
  void PopClip() override;
  void Clear(const Color& c) override;
  void DrawSpriteRegion(const Sprite& s, const Rect& r, const Rect& uv, const Color& tint) override;

  // The calls kept, in order (clips and clears count).
  std::size_t size() const;
  // Forgets the kept calls.
  void Reset();
  // Makes every kept call on the painter, in order.
  void Replay(Painter& painter) const;

 private:
  struct Call;
  std::vector<Call> calls_;
};

}  // namespace engine
