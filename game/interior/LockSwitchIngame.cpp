/*
 * Shows a lock as one of two sprites and passes each change to an ISwitchable target. A click
 * flips m_switch through Switch, which tells the target and then redraws; Initialize sets the
 * target and the starting state.
 */
#include "game/interior/LockSwitchIngame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "game/core/ResourceManager.h"
#include "game/interior/ISwitchable.h"

namespace game {

namespace {

engine::GameObject* Look(engine::GameObject* parent, const char* name, const char* sprite) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, sprite);
  renderer->sortingOrder = 61;
  return go;
}

}  // namespace

LockSwitchIngame* LockSwitchIngame::Layout(engine::GameObject* parent) {
  engine::GameObject* go = engine::GameObject::Create("LockSwitch", parent);
  auto* collider = go->AddComponent<engine::BoxCollider>();
  collider->size = {0.6f, 0.6f, 0.1f};
  auto* lock = go->AddComponent<LockSwitchIngame>();
  lock->m_on = Look(go, "On", "interior_lock_on");
  lock->m_off = Look(go, "Off", "interior_lock_off");
  // Refresh picks this again from m_switch, so the value set here is only a starting one.
  lock->m_sprite = lock->m_off->GetComponent<engine::SpriteRenderer>();
  lock->Refresh();
  return lock;
}

void LockSwitchIngame::Awake() {
  // The click handler holds a reference it can test, as it may outlive the switch.
  engine::Ref<LockSwitchIngame> self(this);
  Set_ClickEvent([self] {
    if (!self) return;
    self->Switch(!self->m_switch);
    self->Refresh();
  });
}

// The target is told even when the state does not change, and a switch without a target still
// changes its look.
bool LockSwitchIngame::Switch(bool on) {
  m_switch = on;
  if (m_switchableObj) m_switchableObj->Switch(on);
  Refresh();
  return true;
}

void LockSwitchIngame::Refresh() {
  if (m_on) m_on->SetActive(m_switch);
  if (m_off) m_off->SetActive(!m_switch);
  // The pressed shade goes to the look shown.
  if (engine::GameObject* shown = m_switch ? m_on.get() : m_off.get()) m_sprite = shown->GetComponent<engine::SpriteRenderer>();
}

// Sets the state without calling the target's Switch, so showing an existing lock does not count
// as a change.
void LockSwitchIngame::Initialize(ISwitchable* target, bool lock) {
  m_switch = lock;
  m_switchableObj = target;
  Refresh();
}

}  // namespace game
