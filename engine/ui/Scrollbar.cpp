/*
 * Keeps a value and a handle size and shows both by setting the handle's anchors inside its
 * parent. Dragging the handle and holding a press on the track both end in setValue, which stores
 * the value, redraws and notifies. A press pages at once and then in each LateUpdate, until
 * release or the start of a drag ends the paging. Input is taken only while the base Selectable
 * says the bar is interactable.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {


// Subscribers, the held press and a running drag are not copied, so a copy starts idle.
Scrollbar::Scrollbar(const Scrollbar& o)
    : Cloneable<Scrollbar, Selectable>(o),
      IInitializePotentialDragHandler(o),
      IBeginDragHandler(o),
      IDragHandler(o),
      IEndDragHandler(o),
      value_(o.value_),
      size_(o.size_),
      numberOfSteps_(o.numberOfSteps_),
      direction_(o.direction_),
      handle_(o.handle_) {}

float Scrollbar::value() const {
  float v = value_;
  if (numberOfSteps_ > 1) {
    float steps = static_cast<float>(numberOfSteps_ - 1);
    // With five steps, 0.3 * 4 = 1.2 rounds to 1 and reads as 0.25. Counts of 0 and 1 mean no
    // snapping, which also avoids dividing by zero.
    v = std::round(v * steps) / steps;
  }
  return v;
}

void Scrollbar::Set(float v, bool notify) {
  float before = value_;
  // The stored value may leave 0..1 while a scroll view overshoots; the handle clamps.
  value_ = v;
  // The raw values are compared, not the snapped ones. This stops repeated notifications when the
  // same value is set again.
  if (before == v) return;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value());
}

void Scrollbar::setSize(float v) {
  size_ = std::clamp(v, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::setNumberOfSteps(int n) {
  numberOfSteps_ = n;
  Set(value_, true);
  UpdateVisuals();
}

void Scrollbar::setDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

RectTransform* Scrollbar::handleRect() const {
  return handle_ ? RectTransform::Of(handle_->transform()) : nullptr;
}

void Scrollbar::setHandleRect(RectTransform* rect) {
  handle_ = rect ? rect->gameObject() : nullptr;
  UpdateVisuals();
}

RectTransform* Scrollbar::containerRect() const {
  RectTransform* h = handleRect();
  return h ? RectTransform::Of(h->parent()) : nullptr;
}

int Scrollbar::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reverseValue() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

// The anchors span the handle's share of the track, and the rest is its travel. Value 0.5 with
// size 0.2 moves it by 0.4, giving anchors 0.4 to 0.6; reversed, value 0.25 gives 0.6 to 0.8.
// Across the bar the handle fills the track.
void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect();
  if (!handle || !containerRect()) return;
  Vector2 anchorMin{0, 0};
  Vector2 anchorMax{1, 1};
  float movement = std::clamp(value(), 0.0f, 1.0f) * (1.0f - size_);
  int a = axis();
  if (reverseValue()) {
    anchorMin[a] = 1.0f - movement - size_;
    anchorMax[a] = 1.0f - movement;
  } else {
    anchorMin[a] = movement;
    anchorMax[a] = movement + size_;
  }
  handle->setAnchors(anchorMin, anchorMax);
}

void Scrollbar::Start() {
  Selectable::Start();
  UpdateVisuals();
}

void Scrollbar::LateUpdate() {
  Selectable::LateUpdate();
  if (pointerDownNotDragging_) ClickRepeatStep();
}

void Scrollbar::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  handle_ = map.Map(handle_.get());
}

void Scrollbar::ClickRepeatStep() {
  RectTransform* handle = handleRect();
  // Paging ends once the handle has come under the press.
  if (!handle || handle->ContainsWorldPoint(pressPosition_)) return;
  float coordinate = (handle->ScreenToLocal(pressPosition_))[axis()];
  float change = coordinate < 0 ? size_ : -size_;
  // A press before the handle lowers a forward bar and raises a reversed one: 0.5 with size 0.2
  // goes to 0.3 or 0.7.
  float v = value() + (reverseValue() ? change : -change);
  v = std::clamp(v, 0.0f, 1.0f);
  // Rounding to four decimals keeps float error from building up over repeated pages.
  setValue(std::round(v * 10000.0f) / 10000.0f);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!IsActive() || !IsInteractable() || eventData.button != 0) return;
  pressPosition_ = eventData.pressPosition;
  pointerDownNotDragging_ = true;
  ClickRepeatStep();
}

void Scrollbar::OnPointerUp(PointerEventData& eventData) {
  Selectable::OnPointerUp(eventData);
  pointerDownNotDragging_ = false;
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
  // Cleared before the checks, so paging stops even if the drag is then refused.
  pointerDownNotDragging_ = false;
  if (!IsActive() || !IsInteractable() || eventData.button != 0 || !containerRect()) return;
  dragging_ = true;
  offset_ = {};
  // containerRect() was not null, which means there is a handle too.
  RectTransform* handle = handleRect();
  if (handle->ContainsWorldPoint(eventData.pressPosition)) {
    // Remembers where the handle was gripped so it does not jump. A drag that began on the track
    // keeps a zero offset, and the handle centres on the pointer.
    offset_ = handle->ScreenToLocal(eventData.pressPosition) - handle->rect().center();
  }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || !IsActive() || !IsInteractable()) return;
  RectTransform* container = containerRect();
  RectTransform* handle = handleRect();
  if (!container || !handle) return;
  Rect c = container->rect();
  Vector2 local = container->ScreenToLocal(eventData.position);
  Vector2 handleCenter = local - offset_ - c.min();
  // The anchored part of the handle's size is what slides; its own size delta rides along.
  Vector2 handleCorner = handleCenter - (handle->size() - handle->sizeDelta()) * 0.5f;
  int a = axis();
  // The length the handle can travel: a track of 200 with size 0.2 leaves 160, so a handle corner
  // at 80 gives 0.5. A handle that fills the track leaves nothing to divide by.
  float remaining = c.size()[a] * (1.0f - size_);
  if (remaining <= 0) return;
  float t = std::clamp(handleCorner[a] / remaining, 0.0f, 1.0f);
  setValue(reverseValue() ? 1.0f - t : t);
}

void Scrollbar::OnEndDrag(PointerEventData& /*eventData*/) { dragging_ = false; }

}  // namespace engine
