/*
 * Works out which state a control is in and tints its target graphic to match. Pointer events only
 * set two flags; the state is derived afresh from them, the event system's selection and the
 * canvas groups above, so nothing has to be kept in step. ApplyTransition runs after each event
 * and once a frame, and repeating it is harmless.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The pointer flags are left out, so a copy made during a press does not start out pressed.
Selectable::Selectable(const Selectable& o)
    : Cloneable(o),
      interactable(o.interactable),
      transition(o.transition),
      colors(o.colors),
      targetGraphic(o.targetGraphic) {}

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // Asked for every button every frame: without any group there is nothing up the parents to ask.
  if (!CanvasGroup::AnyAlive()) return true;
  // Climbs from this object to the root. One enabled group that is not interactable is enough to
  // block the control; disabled groups do not count.
  for (const Transform* t = transform(); t; t = t->parent()) {
    bool stop = false;
    bool blocked = false;
    t->gameObject()->VisitComponents<CanvasGroup>([&](CanvasGroup* g) {
      if (!g->enabled()) return true;
      if (!g->interactable) {
        blocked = true;
        return false;
      }
      // Only ends the climb after this object, so the other groups on the same object are still
      // asked and can block.
      stop = stop || g->ignoreParentGroups;
      return true;
    });
    if (blocked) return false;
    if (stop) break;
  }
  return true;
}

// The order is the priority. A press also selects the control, so Pressed has to come before
// Selected, and a selected control shows no hover tint.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  EventSystem* es = EventSystem::current();
  if (es && es->currentSelectedGameObject() == gameObject()) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::ApplyTransition() {
  if (transition != Transition::ColorTint) return;
  Graphic* g = targetGraphic.get();
  if (!g) return;
  Color tint = colors.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal: tint = colors.normalColor; break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; break;
    case SelectionState::Pressed: tint = colors.pressedColor; break;
    case SelectionState::Selected: tint = colors.selectedColor; break;
    case SelectionState::Disabled: tint = colors.disabledColor; break;
  }
  float m = colors.colorMultiplier;
  g->setRendererColor({tint.r * m, tint.g * m, tint.b * m, tint.a * m});
}

void Selectable::Awake() {
  // A graphic that was assigned beforehand is kept.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTransition(); }

void Selectable::OnDisable() {
  // Without clearing these, a control disabled during a press would still count as pressed when
  // enabled again.
  pointerInside_ = false;
  pointerDown_ = false;
  if (transition == Transition::ColorTint && targetGraphic) {
    Color n = colors.normalColor;
    float m = colors.colorMultiplier;
    // The normal tint is written directly, because ApplyTransition could still pick the selected
    // or disabled colour here.
    targetGraphic->setRendererColor({n.r * m, n.g * m, n.b * m, n.a * m});
  }
}

// The state can change without an event (interactable set by the game, a canvas group turned off),
// so the tint follows once a frame, before drawing.
void Selectable::LateUpdate() { ApplyTransition(); }

void Selectable::RemapReferences(const CloneMap& map) { targetGraphic = map.Map(targetGraphic.get()); }

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyTransition();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != 0) return;
  if (IsInteractable()) Select();
  // Set even when the control is not interactable. The state stays Disabled, but turns to Pressed
  // if the control becomes interactable while held.
  pointerDown_ = true;
  ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != 0) return;
  pointerDown_ = false;
  ApplyTransition();
}

}  // namespace engine
