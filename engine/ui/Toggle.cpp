/*
 * Keeps an on/off value, shows it by the alpha of a graphic and reports it to listeners and to a
 * group. Clicks and both setters end in Set, where the group switches the other toggles off before
 * this one raises its own event. Registration with the group follows enabling and disabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::Toggle(const Toggle& o) : Cloneable(o), graphic(o.graphic), isOn_(o.isOn_), group_(o.group_) {}

void Toggle::setGroup(ToggleGroup* group) {
  ToggleGroup* old = group_.get();
  if (old) old->UnregisterToggle(this);
  group_ = group;
  // A toggle that is not active yet is registered by OnEnable instead.
  if (group && isActiveAndEnabled()) group->RegisterToggle(this);
  if (group && group != old && isOn_ && IsActive()) group->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  // Stored before the group is told: the others may go off only because AnyTogglesOn already finds
  // this one on.
  isOn_ = value;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && IsActive()) {
    // The last toggle on in a group that allows no switch-off stays on (and still reports it).
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  PlayEffect();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect() {
  if (Graphic* g = graphic.get()) {
    Color c = g->rendererColor();
    c.a = isOn_ ? 1.0f : 0.0f;
    g->setRendererColor(c);
  }
}

void Toggle::Awake() {
  Selectable::Awake();
  PlayEffect();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
  PlayEffect();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  graphic = map.Map(graphic.get());
  group_ = map.Map(group_.get());
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != 0) return;
  if (!IsActive() || !IsInteractable()) return;
  setIsOn(!isOn_);
}

}  // namespace engine
