// The lock switch of a placed item's floating menu: a button in the scene with an on and an off look
// that toggles the item it drives.
#pragma once
#include "engine/core/Object.h"
#include "game/widgets/ButtonIngame.h"

namespace engine {
class GameObject;
}

namespace game {

class ISwitchable;

class LockSwitchIngame : public engine::Cloneable<LockSwitchIngame, ButtonIngame> {
 public:
  // A switch under parent: its picture, tap area and the two looks "On" and "Off".
  static LockSwitchIngame* Layout(engine::GameObject* parent);

  // A click toggles the switch.
  void Awake() override;
  bool SWITCH() const { return m_switch; }
  // Sets the state, tells the target and redraws; always true.
  bool Switch(bool on);
  void Switch() { Switch(!m_switch); }
  void Refresh();
  void Initialize(ISwitchable* target, bool lock);

  engine::Ref<engine::GameObject> m_on;
  engine::Ref<engine::GameObject> m_off;
  bool m_switch = false;
  ISwitchable* m_switchableObj = nullptr;
};

}  // namespace game
