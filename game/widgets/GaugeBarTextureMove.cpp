/*
 * Shifts the texture window by m_amount every 0.1 seconds in an endless coroutine.
 */
#include "game/widgets/GaugeBarTextureMove.h"

#include "engine/ui/RawImage.h"

namespace game {

void GaugeBarTextureMove::RemapReferences(const engine::CloneMap& map) { m_image = map.Map(m_image.get()); }

void GaugeBarTextureMove::OnEnable() {
  m_x = 0.0f;
  StartCoroutine(Loop(), "Loop");
}

engine::Routine GaugeBarTextureMove::Loop() {
  while (true) {
    co_await engine::WaitSeconds(0.1);
    m_x += m_amount;
    if (m_image) m_image->uvRect = engine::Rect{m_x, 0.0f, 1.5f, 1.0f};
    // Tested after drawing, so 1.1 is still shown and the next step draws -1.0.
    if (m_haveLimit && m_x >= 1.1f) m_x = -1.1f;
  }
}

}  // namespace game
