/*
 * Ties a copy to its pool: being disabled queues the copy as idle again, and nothing happens once
 * the pool is gone.
 */
#include "game/events/Object_forPooling.h"

#include "engine/core/GameObject.h"
#include "game/events/ObjectPooling.h"

namespace game {

void Object_forPooling::Init_Object(ObjectPooling* pool, bool dependParent) {
  m_pool = pool;
  m_dependParent = dependParent;
}

void Object_forPooling::OnDisable() {
  ObjectPooling* pool = m_pool.get();
  if (!pool) return;
  if (m_dependParent || pool->gameObject()->activeInHierarchy()) pool->Return_Object(gameObject());
}

}  // namespace game
