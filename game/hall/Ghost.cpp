#include "game/hall/Ghost.h"

#include "engine/core/GameObject.h"

namespace game {

void Ghost::Init(TYPE type) {
  gameObject()->SetActive(true);
  m_type = type;
}

}  // namespace game
