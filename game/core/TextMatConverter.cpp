#include "game/core/TextMatConverter.h"

#include "game/core/TextMatController.h"

namespace game {

void TextMatConverter::Start() {
  if (m_isInit) return;
  const std::string font = TextMatController::instance()->Get_Font();
  // No font set yet keeps the text's own.
  if (!font.empty()) {
    if (m_text) m_text->materialName = font;
    if (m_textObj) m_textObj->materialName = font;
  }
  m_isInit = true;
}

}  // namespace game
