#include "game/hall/AreaNameFit.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextLayout.h"
#include "engine/world/TextMesh.h"

namespace game {

void AreaNameFit::OnEnable() {
  if (fitted_) return;
  fitted_ = true;
  engine::TextMesh* text = gameObject()->GetComponent<engine::TextMesh>();
  if (!text || text->text.empty() || text->fontSize <= 0) return;
  // A long name ("第一ホール") is drawn smaller so it stays on the board behind it.
  engine::TextStyle style;
  style.fontSize = text->fontSize;
  const float width = engine::TextLayout::Measure(text->text, style).x / static_cast<float>(text->fontSize) * text->worldFontSize();
  if (width > kMaxWidth) text->characterSize *= kMaxWidth / width;
}

}  // namespace game
