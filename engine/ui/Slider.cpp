/*
 * Turns presses and drags into a value, and the value into anchors for a fill and a handle.
 * Changes to the value end in Set, which clamps, stores, lays out and then notifies; a drag gets
 * there through setNormalizedValue. A press and the drags after it share offset_, which the press
 * sets and each drag subtracts. The fill and the handle are kept as game objects whose rectangles
 * are looked up at each use, and either may be absent.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
RectTransform* RectOf(const Ref<GameObject>& go) {
  return go ? RectTransform::Of(go->transform()) : nullptr;
}
RectTransform* ParentRect(RectTransform* r) { return r ? RectTransform::Of(r->parent()) : nullptr; }
}  // namespace

// The copy starts with an empty onValueChanged and a zero offset_. Its fill_ and handle_ still
// point where the source's do until RemapReferences maps them.
Slider::Slider(const Slider& o)
    : Cloneable<Slider, Selectable>(o),
      IInitializePotentialDragHandler(o),
      IDragHandler(o),
      minValue_(o.minValue_),
      maxValue_(o.maxValue_),
      wholeNumbers_(o.wholeNumbers_),
      value_(o.value_),
      direction_(o.direction_),
      fill_(o.fill_),
      handle_(o.handle_) {}

float Slider::ClampValue(float v) const {
  // std::clamp needs its low end first, so the ends are sorted here and a minimum above the
  // maximum still works.
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  float c = std::clamp(v, lo, hi);
  return wholeNumbers_ ? std::round(c) : c;
}

float Slider::value() const { return wholeNumbers_ ? std::round(value_) : value_; }

void Slider::Set(float v, bool notify) {
  float next = ClampValue(v);
  if (value_ == next) return;
  value_ = next;
  UpdateVisuals();
  // Raised last, so a listener reads the new value and finds the fill and handle already moved.
  if (notify) onValueChanged.Invoke(next);
}

void Slider::setMinValue(float v) {
  if (minValue_ == v) return;
  minValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::setMaxValue(float v) {
  if (maxValue_ == v) return;
  maxValue_ = v;
  Set(value_, true);
  // Set returns early when the value still fits, but its place between the ends has moved: 5 of
  // 0..10 sits at 0.5, and at 0.25 once the maximum is 20.
  UpdateVisuals();
}

void Slider::setWholeNumbers(bool v) {
  if (wholeNumbers_ == v) return;
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // Ends that meet would divide by zero; the value then counts as being at the start.
  if (std::fabs(maxValue_ - minValue_) < 1e-6f) return 0.0f;
  return std::clamp((value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float v) { setValue(minValue_ + (maxValue_ - minValue_) * v); }

void Slider::setDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

RectTransform* Slider::fillRect() const { return RectOf(fill_); }
void Slider::setFillRect(RectTransform* rect) {
  fill_ = rect ? rect->gameObject() : nullptr;
  UpdateVisuals();
}
RectTransform* Slider::handleRect() const { return RectOf(handle_); }
void Slider::setHandleRect(RectTransform* rect) {
  handle_ = rect ? rect->gameObject() : nullptr;
  UpdateVisuals();
}

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reverseValue() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
  int a = axis();
  float t = normalizedValue();
  if (RectTransform* fill = fillRect(); fill && ParentRect(fill)) {
    Vector2 anchorMin{0, 0};
    Vector2 anchorMax{1, 1};
    Image* image = fill->gameObject()->GetComponent<Image>();
    // A filled image keeps the full anchors and shows the value by its fill amount alone.
    if (image && image->type == Image::Type::Filled) {
      image->fillAmount = t;
    } else if (reverseValue()) {
      // Reversed, the fill hangs from the far end: t = 0.3 gives anchors from 0.7 to 1.
      anchorMin[a] = 1.0f - t;
    } else {
      anchorMax[a] = t;
    }
    fill->setAnchors(anchorMin, anchorMax);
  }
  if (RectTransform* handle = handleRect(); handle && ParentRect(handle)) {
    Vector2 anchorMin{0, 0};
    Vector2 anchorMax{1, 1};
    float at = reverseValue() ? 1.0f - t : t;
    anchorMin[a] = at;
    anchorMax[a] = at;
    handle->setAnchors(anchorMin, anchorMax);
  }
}

void Slider::Start() {
  Selectable::Start();
  UpdateVisuals();
}

void Slider::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  fill_ = map.Map(fill_.get());
  handle_ = map.Map(handle_.get());
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
  return IsActive() && IsInteractable() && eventData.button == 0;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* clickRect = ParentRect(handleRect());
  if (!clickRect) clickRect = ParentRect(fillRect());
  int a = axis();
  if (!clickRect) return;
  Rect r = clickRect->rect();
  if (r.size()[a] <= 0) return;
  // Measured from the track's lower left corner. On a track 200 wide, a pointer 50 in with no
  // offset gives t = 0.25, or 0.75 when the direction is reversed.
  Vector2 local = clickRect->ScreenToLocal(eventData.position) - r.min();
  float t = std::clamp((local - offset_)[a] / r.size()[a], 0.0f, 1.0f);
  setNormalizedValue(reverseValue() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  // Cleared first, or a press beside the handle would be shifted by the offset of an earlier grab.
  offset_ = {};
  RectTransform* handle = handleRect();
  // Grabbing the handle keeps it where it was grabbed; a press elsewhere jumps the value there.
  if (handle && ParentRect(handle) && handle->ContainsWorldPoint(eventData.pressPosition)) {
    offset_ = handle->ScreenToLocal(eventData.pressPosition);
  } else {
    UpdateDrag(eventData);
  }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
  if (MayDrag(eventData)) UpdateDrag(eventData);
}

}  // namespace engine
