/*
 * Destroys its panel on start, and until then finds tools among its children on request.
 */
#include "game/testmode/UI_Test.h"

#include "engine/core/GameObject.h"
#include "game/testmode/Test_CustomerEnter.h"
#include "game/testmode/Test_SetCustomer.h"

namespace game {

void UI_Test::Start() { engine::GameObject::Destroy(gameObject()); }

Test_SetCustomer* UI_Test::SetCustomer() {
  // Only a found tool is kept; after a miss the next call searches again.
  if (!m_setCustomer) m_setCustomer = GetComponentInChildren<Test_SetCustomer>(true);
  return m_setCustomer.get();
}

Test_CustomerEnter* UI_Test::EnterCustomer() {
  if (!m_enterCustomer) m_enterCustomer = GetComponentInChildren<Test_CustomerEnter>(true);
  return m_enterCustomer.get();
}

}  // namespace game
