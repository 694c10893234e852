// A painter that draws nothing: a test overrides only the calls it wants to watch.
#pragma once
#include "engine/render/Painter.h"

namespace game_test {

class QuietPainter : public engine::Painter {
 public:
  void FillRect(const engine::Rect&, const engine::Color&, float) override {}
  void StrokeRect(const engine::Rect&, const engine::Color&, float) override {}
  void FillCircle(engine::Vector2, float, const engine::Color&) override {}
  void DrawSprite(const engine::Sprite&, const engine::Rect&, const engine::Color&, float, const engine::SpriteDrawOptions&) override {}
  void DrawRadial(const engine::Sprite&, const engine::Rect&, const engine::Color&, float) override {}
  void DrawText(const engine::TextLayoutResult&, engine::Vector2, const engine::TextStyle&, float, float, engine::Vector2) override {}
  void PushClip(const engine::Rect&) override {}
  void PopClip() override {}
};

}  // namespace game_test
