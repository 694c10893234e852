// Keeps at most one of its toggles on; with allowSwitchOff off, exactly one once any is.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Cloneable<ToggleGroup> {
 public:
  ToggleGroup() = default;
  // A copy has the setting only; toggles register themselves as they wake.
  ToggleGroup(const ToggleGroup& o) : Cloneable(o), allowSwitchOff(o.allowSwitchOff) {}

  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns every other toggle off after one turned on.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // With no switch-off allowed, turns the first toggle on when none is.
  void EnsureValidState();
  const std::vector<Toggle*>& toggles() const { return toggles_; }

  void Start() override;
  void OnEnable() override;

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace engine
