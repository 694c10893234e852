/*
 * Darkens a world sprite while it is pressed and runs the stored function on release, if the
 * pointer is not over UI and InputManager's ray hits this very object.
 */
#include "game/widgets/ButtonIngame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "game/core/InputManager.h"

namespace game {

void ButtonIngame::RemapReferences(const engine::CloneMap& map) { m_sprite = map.Map(m_sprite.get()); }

void ButtonIngame::Tint(float shade) {
  if (m_sprite) m_sprite->color = engine::Color{shade, shade, shade, 1.0f};
}

void ButtonIngame::OnMouseDown() { Tint(0.784f); }

void ButtonIngame::OnMouseExit() { Tint(1.0f); }

void ButtonIngame::OnMouseUp() {
  // Restored first, so a rejected release never leaves it dark.
  Tint(1.0f);
  if (engine::EventSystem::IsPointerOverGameObject()) return;
  if (InputManager::instance()->RayCast() == gameObject() && m_clickFunc) m_clickFunc();
}

}  // namespace game
