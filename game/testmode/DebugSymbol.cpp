/*
 * Removes the whole object that carries the component, not just the component.
 */
#include "game/testmode/DebugSymbol.h"

#include "engine/core/GameObject.h"

namespace game {

void DebugSymbol::Start() { engine::GameObject::Destroy(gameObject()); }

}  // namespace game
