/*
 * Writes a one-line figure at full size, then lowers the font size one step at a time until it
 * fits.
 */
#include "game/widgets/CountFit.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void CountFit::Write(engine::Text* label, const std::string& text, int fullSize) {
  if (!label) return;
  label->text = text;
  // Set back to full on each write, so a label shrunk for a long count grows again for a short
  // one.
  label->fontSize = fullSize;
  label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  const engine::RectTransform* box = label->rectTransform();
  if (!box || text.empty()) return;
  ShrinkToWidth(label, kMinSize, box->rect().width);
}

void CountFit::ShrinkToWidth(engine::Text* label, int minSize, float width) {
  while (label->fontSize > minSize && label->preferredWidth() > width) --label->fontSize;
}

}  // namespace game
