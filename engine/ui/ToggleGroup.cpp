/*
 * Holds a list of registered toggles and answers a toggle going on by setting the others off,
 * which leads back into Toggle::Set. The list has bare pointers, so a toggle must unregister
 * before it goes away; Toggle does so in OnDisable.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), toggle), toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) return;
  // A copy: turning one off may unregister or register toggles.
  std::vector<Toggle*> others = toggles_;
  for (Toggle* t : others) {
    if (t == toggle) continue;
    if (sendCallback) {
      t->setIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles_) {
    if (t->isOn()) out.push_back(t);
  }
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff;
  // Lifted for the loop, or the last toggle on would switch itself back on in Toggle::Set; the
  // setting is put back afterwards.
  allowSwitchOff = true;
  std::vector<Toggle*> all = toggles_;
  for (Toggle* t : all) {
    if (sendCallback) {
      t->setIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
    toggles_.front()->setIsOn(true);
    NotifyToggleOn(toggles_.front());
  }
  std::vector<Toggle*> on = ActiveToggles();
  // Starts at 1, so of the toggles that are on the earliest registered stays: with the second and
  // fourth on, the fourth goes off.
  for (size_t i = 1; i < on.size(); ++i) on[i]->setIsOn(false);
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::OnEnable() { EnsureValidState(); }

}  // namespace engine
