#include "game/widgets/NewIcon.h"

#include "engine/core/GameObject.h"

namespace game {

void NewIcon::IsActive(bool value) {
  gameObject()->SetActive(value);
  isActive = value;
}

}  // namespace game
