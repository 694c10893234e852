/*
 * Raises onClick from pointer button 0 or a direct Press(), both held to the same active and
 * interactable test.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != 0) return;
  Press();
}

}  // namespace engine
