// Lays out the popup manager's object: the dim blocker, the simple popup stack and the toast, then the
// manager itself, replacing a bare one made on first use; each other popup it owns when first opened.
#pragma once

namespace engine {
class GameObject;
}

#include "game/popup/PopupManager.h"

namespace game {

class PopupManagerLayout {
 public:
  static PopupManager* Build(engine::GameObject* parent);
  // Lays one popup out in its place among the manager's children, hidden.
  static void BuildPart(PopupManager* manager, PopupManager::Part part);
};

}  // namespace game
