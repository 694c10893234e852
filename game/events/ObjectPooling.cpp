/*
 * Lends out copies of one original so that they can be used again. m_objectQueue holds the idle
 * copies, oldest first, while m_objectList records the copies made. Init_Pool must come first,
 * because Get_Object needs m_object to make more. Get_Object does not activate a copy; that is
 * left to the caller.
 */
#include "game/events/ObjectPooling.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/events/Object_forPooling.h"

namespace game {

void ObjectPooling::Init_Pool(engine::GameObject* original, engine::GameObject* root, int count, bool dependParent) {
  if (!original) return;
  m_objectQueue.clear();
  m_root = root ? root : static_cast<engine::GameObject*>(gameObject());
  m_object = original;
  for (int i = 0; i < count; ++i) Create_Object(original, dependParent);
}

engine::GameObject* ObjectPooling::Create_Object(engine::GameObject* original, bool dependParent) {
  if (!original) return nullptr;
  engine::GameObject* root = m_root ? m_root.get() : gameObject();
  engine::GameObject* copy = engine::GameObject::Instantiate(original, root->transform());
  auto* marker = copy->GetComponent<Object_forPooling>();
  if (!marker) marker = copy->AddComponent<Object_forPooling>();
  // Hidden before it knows its pool, so hiding it here does not queue it twice.
  marker->m_pool = nullptr;
  copy->SetActive(false);
  marker->Init_Object(this, dependParent);
  m_objectQueue.emplace_back(copy);
  m_objectList.emplace_back(copy);
  return copy;
}

engine::GameObject* ObjectPooling::Get_Object(bool createNew) {
  if (createNew) {
    engine::GameObject* copy = Create_Object(m_object.get(), true);
    // Create_Object has just queued the new copy at the back, so this removes exactly that one and
    // leaves the idle ones alone.
    if (copy) m_objectQueue.pop_back();
    return copy;
  }
  // Copies destroyed with their scene drop out of the queue.
  while (!m_objectQueue.empty() && !m_objectQueue.front()) m_objectQueue.pop_front();
  // An empty pool grows by one, and the new copy is queued, so the front below exists.
  if (m_objectQueue.empty() && !Create_Object(m_object.get(), true)) return nullptr;
  engine::GameObject* copy = m_objectQueue.front().get();
  m_objectQueue.pop_front();
  return copy;
}

void ObjectPooling::Return_Object(engine::GameObject* copy) {
  if (!copy) return;
  // A copy queued twice would be lent to two users at once, so a repeated return is ignored.
  if (std::any_of(m_objectQueue.begin(), m_objectQueue.end(), [copy](const auto& idle) { return idle.get() == copy; })) return;
  m_objectQueue.emplace_back(copy);
}

}  // namespace game
