// An on/off selectable: shows its graphic when on, and keeps one on within a group.
#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
 public:
  Toggle() = default;
  Toggle(const Toggle& o);

  Event<bool> onValueChanged;
  // Shown when on, hidden when off.
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  // Sets the value and raises onValueChanged; in a group that allows no switch-off the last one on
  // stays on.
  void setIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const { return group_.get(); }
  void setGroup(ToggleGroup* group);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;
  void OnPointerClick(PointerEventData& eventData) override;

  // Shows or hides the graphic for the current value.
  void PlayEffect();

 private:
  void Set(bool value, bool notify);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
