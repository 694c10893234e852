// Lays out the popup manager's object: the dim blocker, every popup it owns (hidden) and the simple
// popup stack, then the manager itself, replacing a bare one made on first use.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class PopupManager;

class PopupManagerLayout {
 public:
  static PopupManager* Build(engine::GameObject* parent);
};

}  // namespace game
