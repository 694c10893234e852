/*
 * Shows the relocate mode on the parts of a slider. Set_Relocated looks up missing parts through
 * Find_Parts before it sets them, and skips a part that is not found.
 */
#include "game/kitchen/ButtonRelocate.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"

namespace game {

// A clone must point at its own slider, picture and label; otherwise switching it would change
// those of its source.
void ButtonRelocate::RemapReferences(const engine::CloneMap& map) {
  engine::Button::RemapReferences(map);
  m_slider = map.Map(m_slider.get());
  m_buttonImage = map.Map(m_buttonImage.get());
  m_text = map.Map(m_text.get());
}

void ButtonRelocate::Find_Parts() {
  if (!m_slider) m_slider = gameObject()->GetComponentInChildren<engine::Slider>(true);
  if (!m_slider) return;
  engine::Transform* slider = m_slider->transform();
  if (!m_buttonImage) {
    if (engine::Transform* t = slider->Find("Handle Slide Area/Handle/HandleImage")) m_buttonImage = t->gameObject()->GetComponent<engine::Image>();
  }
  // Inactive children are searched too, since the label is hidden while the switch is off.
  if (!m_text) {
    if (engine::Transform* fill = slider->Find("Fill Area")) {
      if (auto* label = fill->gameObject()->GetComponentInChildren<engine::Text>(true)) m_text = label->gameObject();
    }
  }
}

void ButtonRelocate::Set_Relocated(bool on) {
  Find_Parts();
  if (m_buttonImage) m_buttonImage->color = on ? Constant::g_colYellow : Constant::g_colLightGrey;
  if (m_slider) m_slider->setValue(on ? 1.0f : 0.0f);
  if (m_text) m_text->SetActive(on);
}

}  // namespace game
