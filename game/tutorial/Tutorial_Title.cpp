/*
 * Shows a card of text and runs a stored callback at its tap.
 */
#include "game/tutorial/Tutorial_Title.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void Tutorial_Title::Set_Title(const std::string& context, Click_Func func) {
  gameObject()->SetActive(true);
  if (m_text) m_text->text = context;
  m_func = std::move(func);
}

void Tutorial_Title::OnClick_RightBox() {
  gameObject()->SetActive(false);
  // Runs a copy, so the callback may call Set_Title and replace m_func.
  if (Click_Func func = m_func) func();
}

}  // namespace game
