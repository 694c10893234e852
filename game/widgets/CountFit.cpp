#include "game/widgets/CountFit.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void CountFit::Write(engine::Text* label, const std::string& text, int fullSize) {
  if (!label) return;
  label->text = text;
  label->fontSize = fullSize;
  label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  const engine::RectTransform* box = label->rectTransform();
  if (!box || text.empty()) return;
  const float width = box->rect().width;
  while (label->fontSize > kMinSize && label->preferredWidth() > width) --label->fontSize;
}

}  // namespace game
