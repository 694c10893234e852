/*
 * Shows guide objects by index and runs the hand between two points. What is turned on adds up
 * until Clear hides it all.
 */
#include "game/tutorial/Tutorial_Objects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/tutorial/Tutorial_GuideHand.h"

namespace game {

engine::GameObject* Tutorial_Objects::Get_Objs(int index) {
  // An empty entry counts as lacking, so callers get null for it as well.
  if (index < 0 || index >= static_cast<int>(m_objs.size()) || !m_objs[static_cast<size_t>(index)]) return nullptr;
  engine::GameObject* obj = m_objs[static_cast<size_t>(index)].get();
  obj->SetActive(true);
  return obj;
}

void Tutorial_Objects::TurnOn_Objs(int index) { Get_Objs(index); }

void Tutorial_Objects::TurnOn_Objs(int index, engine::Vector3 pos) {
  if (engine::GameObject* obj = Get_Objs(index)) obj->transform()->setPosition(pos);
}

void Tutorial_Objects::Clear() {
  // None of the methods here that show an object turn this area back on.
  if (m_guideArea) m_guideArea->SetActive(false);
  for (const engine::Ref<engine::GameObject>& obj : m_objs)
    if (obj) obj->SetActive(false);
  // A hidden hand stops its cycle.
  if (m_movingHands) m_movingHands->gameObject()->SetActive(false);
}

void Tutorial_Objects::Move_Hand(engine::Vector3 from, engine::Vector3 to) {
  if (!m_movingHands) return;
  // Must come before Init_Pos, which starts the cycle only on an active hand; otherwise the hand
  // would stand still.
  m_movingHands->gameObject()->SetActive(true);
  m_movingHands->Init_Pos(from, to);
}

}  // namespace game
