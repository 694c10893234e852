/*
 * Moves one pooled hurdle across the track and reports its hit on the doll. Init readies the copy
 * for each pass with a picture and a matching collider, Update shifts it left, and a trigger
 * contact deactivates it for reuse.
 */
#include "game/events/Game_MiniGame_Obstacle.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/CapsuleCollider2D.h"
#include "game/events/Game_MiniGame.h"
#include "game/events/MiniGameDatabase.h"

namespace game {

// A clone must point at its own parts, not the template's. It stands still until Init sets
// m_isInit again and gives it its run.
void Game_MiniGame_Obstacle::RemapReferences(const engine::CloneMap& map) {
  m_collider = map.Map(m_collider.get());
  m_image = map.Map(m_image.get());
  m_rect = static_cast<engine::RectTransform*>(map.MapTransform(m_rect));
  m_isInit = false;
}

void Game_MiniGame_Obstacle::Init(Game_MiniGame* parent, const std::string& picture) {
  gameObject()->SetActive(true);
  m_parent = parent;
  if (m_image && parent && parent->Database()) {
    m_image->sprite = parent->Database()->Get_Sprite(picture, false);
    m_image->SetNativeSize();
  }
  if (m_collider) m_collider->setEnabled(true);
  m_isInit = true;
  // Comes after the picture is set, since SetNativeSize changes the size the collider is taken
  // from.
  Set_ColliderSize();
}

void Game_MiniGame_Obstacle::Set_ColliderSize() {
  if (!m_collider || !m_rect) return;
  const engine::Vector2 size = m_rect->size();
  m_collider->size = size;
  // The offset uses the full height, so the capsule stays centred when it is cut to 80%: a 100 by
  // 200 picture gets an 80 by 160 capsule, centred 100 up.
  m_collider->offset = {0.0f, size.y * 0.5f};
  m_collider->size = m_collider->size * 0.8f;
}

void Game_MiniGame_Obstacle::Update() {
  if (!m_isInit || !m_parent || !m_rect) return;
  const float step = m_parent->Speed() * engine::Time::deltaTime();
  const engine::Vector2 at = m_rect->anchoredPosition();
  m_rect->setAnchoredPosition({at.x - step, at.y});
}

void Game_MiniGame_Obstacle::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  if (other->gameObject()->CompareTag("Finish")) {
    gameObject()->SetActive(false);
  } else if (other->gameObject()->CompareTag("Player")) {
    if (m_parent) m_parent->End_Game(true);
    gameObject()->SetActive(false);
  }
}

}  // namespace game
