#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/widgets/Item_UI.h"
#include "tests/game/WidgetSlotsFixture.h"

namespace {

// Writes down the texts that reach the painter.
class TextPainter : public engine::Painter {
 public:
  std::vector<std::string> texts;
  void FillRect(const engine::Rect&, const engine::Color&, float) override {}
  void StrokeRect(const engine::Rect&, const engine::Color&, float) override {}
  void FillCircle(engine::Vector2, float, const engine::Color&) override {}
  void DrawSprite(const engine::Sprite&, const engine::Rect&, const engine::Color&, float,
                  const engine::SpriteDrawOptions&) override {}
  void DrawRadial(const engine::Sprite&, const engine::Rect&, const engine::Color&, float) override {}
  void DrawText(const engine::TextLayoutResult& t, engine::Vector2, const engine::TextStyle&, float, float,
                engine::Vector2) override {
    std::string all;
    for (const auto& run : t.runs) all += run.text;
    texts.push_back(all);
  }
  void PushClip(const engine::Rect&) override {}
  void PopClip() override {}
};

// The slot's count sits on the bottom edge of its box; its descenders reach below it, and the
// line must still be drawn (it was cut as a line below the box). Each size that fits on one line, both bottom
// and exactly-filled top alignment.
TEST_F(WidgetFixture, SlotCountIsDrawnOnTheBottomEdge) {
  game::Item_UI* slot = game::Item_UI::Layout(canvas, "Slot");
  slot->Init_Item_Count(Code("Dollar"), 12345);
  Frame();
  TextPainter painter;
  engine::Canvas::DrawAll(painter);
  EXPECT_NE(std::find(painter.texts.begin(), painter.texts.end(), "123.45"), painter.texts.end());

  engine::Text* count = slot->m_textCount.get();
  for (int size : {20, 36, 48}) {
    for (auto anchor : {engine::TextAnchor::LowerRight, engine::TextAnchor::UpperLeft}) {
      count->fontSize = size;
      count->alignment = anchor;
      // An upper-aligned text in a box exactly one line high fills it to the bottom edge.
      if (anchor == engine::TextAnchor::UpperLeft) engine::UiBuilder::RectOf(count)->setSizeDelta({0.0f, size * 1.2f - 200.0f});
      else engine::UiBuilder::RectOf(count)->setSizeDelta({0.0f, 0.0f});
      TextPainter p;
      engine::Canvas::DrawAll(p);
      EXPECT_NE(std::find(p.texts.begin(), p.texts.end(), "123.45"), p.texts.end()) << size;
    }
  }
}

}  // namespace
