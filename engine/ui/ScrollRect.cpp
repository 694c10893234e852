/*
 * Moves a content rectangle inside a view rectangle in answer to drags, the wheel, linked
 * scrollbars and scripted positions. The input handlers place the content at once; LateUpdate then
 * springs, coasts or clamps it and reports what changed. These paths share viewBounds_ and
 * contentBounds_, both in the view's local space, and UpdateBounds has to refresh them before
 * CalculateOffset or a normalised position is worked out. velocity_ carries motion between frames:
 * LateUpdate builds it up during a drag and spends it afterwards, while a jump to a normalised
 * position clears it on that axis.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {

// How far the content follows a drag past the edge: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  // A view without size would make the division below meaningless, so nothing is given back.
  if (viewSize <= 0) return 0;
  float sign = overStretching < 0 ? -1.0f : 1.0f;
  // The result stays below viewSize however far the pull goes. With a view of 100, a pull of 100
  // gives (1 - 1 / 1.55) * 100, about 35.5, and a pull of 200 about 52.4.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// A critically damped spring toward target that arrives in about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The floor keeps omega finite when the caller passes a smooth time of zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Never overshoot the target.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    // output equals target by now, so this sets the velocity to zero. deltaTime must be above
    // zero, or the result is NaN; LateUpdate checks that before calling.
    velocity = (output - target) / deltaTime;
  }
  return output;
}

// The tolerance grows with the values but has a floor: around 500 it is 0.0005, and below 10 it
// stays at 0.00001.
bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}

}  // namespace

// onValueChanged is left out as well, so a copy starts without subscribers. The listener ids start
// at 0, which HookScrollbar reads as not hooked yet.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Cloneable<ScrollRect>(o),
      IInitializePotentialDragHandler(o),
      IBeginDragHandler(o),
      IDragHandler(o),
      IEndDragHandler(o),
      IScrollHandler(o),
      horizontal(o.horizontal),
      vertical(o.vertical),
      movementType(o.movementType),
      elasticity(o.elasticity),
      inertia(o.inertia),
      decelerationRate(o.decelerationRate),
      scrollSensitivity(o.scrollSensitivity),
      content_(o.content_),
      viewport_(o.viewport_),
      horizontalScrollbar_(o.horizontalScrollbar_),
      verticalScrollbar_(o.verticalScrollbar_) {}

ScrollRect::~ScrollRect() {
  UnhookScrollbar(horizontalScrollbar_.get(), horizontalListener_);
  UnhookScrollbar(verticalScrollbar_.get(), verticalListener_);
}

// The link is held as a GameObject and resolved on each call, so callers have to test the result
// for null.
RectTransform* ScrollRect::content() const {
  return content_ ? RectTransform::Of(content_->transform()) : nullptr;
}
void ScrollRect::setContent(RectTransform* rect) { content_ = rect ? rect->gameObject() : nullptr; }

RectTransform* ScrollRect::viewport() const {
  return viewport_ ? RectTransform::Of(viewport_->transform()) : nullptr;
}
void ScrollRect::setViewport(RectTransform* rect) { viewport_ = rect ? rect->gameObject() : nullptr; }

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport()) return v;
  return RectTransform::Of(transform());
}

// Zeroing the id even without a bar is what lets a later HookScrollbar add a listener again.
void ScrollRect::UnhookScrollbar(Scrollbar* bar, int& listenerId) {
  if (bar && listenerId) bar->onValueChanged.RemoveListener(listenerId);
  listenerId = 0;
}

void ScrollRect::HookScrollbar(Scrollbar* bar, int axis) {
  int& id = axis == 0 ? horizontalListener_ : verticalListener_;
  // A non-zero id means the axis is already hooked. Without this test a second call would add
  // another listener and lose the id needed to remove the first.
  if (!bar || id) return;
  Ref<ScrollRect> self = this;
  id = bar->onValueChanged.AddListener([self, axis](float v) {
    // updatingScrollbars_ breaks the loop with UpdateScrollbars. Otherwise a bar with five steps,
    // handed 0.3, would report 0.25 and pull the content there, stopping its motion too.
    if (self && !self->updatingScrollbars_) self->SetNormalizedPosition(v, axis);
  });
}

void ScrollRect::setHorizontalScrollbar(Scrollbar* bar) {
  // The old bar has to be unhooked before the link is replaced, because the id belongs to that
  // bar. While the component is inactive no hook is made here; OnEnable does it later.
  UnhookScrollbar(horizontalScrollbar_.get(), horizontalListener_);
  horizontalScrollbar_ = bar;
  if (isActiveAndEnabled()) HookScrollbar(bar, 0);
}

void ScrollRect::setVerticalScrollbar(Scrollbar* bar) {
  UnhookScrollbar(verticalScrollbar_.get(), verticalListener_);
  verticalScrollbar_ = bar;
  if (isActiveAndEnabled()) HookScrollbar(bar, 1);
}

void ScrollRect::OnEnable() {
  HookScrollbar(horizontalScrollbar_.get(), 0);
  HookScrollbar(verticalScrollbar_.get(), 1);
}

// Ending the drag here means that OnDrag does nothing after a re-enable until a new OnBeginDrag
// has recorded fresh start points.
void ScrollRect::OnDisable() {
  UnhookScrollbar(horizontalScrollbar_.get(), horizontalListener_);
  UnhookScrollbar(verticalScrollbar_.get(), verticalListener_);
  dragging_ = false;
  scrolling_ = false;
  velocity_ = {};
}

void ScrollRect::RemapReferences(const CloneMap& map) {
  content_ = map.Map(content_.get());
  viewport_ = map.Map(viewport_.get());
  horizontalScrollbar_ = map.Map(horizontalScrollbar_.get());
  verticalScrollbar_ = map.Map(verticalScrollbar_.get());
  // The copy was enabled with the original's bars; hook the copied ones instead.
  horizontalListener_ = 0;
  verticalListener_ = 0;
  if (isActiveAndEnabled()) {
    HookScrollbar(horizontalScrollbar_.get(), 0);
    HookScrollbar(verticalScrollbar_.get(), 1);
  }
}

void ScrollRect::EnsureLayoutHasRebuilt() {
  // The first look at the content may come before the frame's layout pass has sized it.
  if (layoutRebuilt_) return;
  // Set before the call, so that a nested call during the layout pass returns at once. The pass is
  // forced once per component, not once per enable.
  layoutRebuilt_ = true;
  LayoutRebuilder::UpdateLayouts();
}

// Takes the content's world corners into the view's local space and returns the upright box around
// them, so a scaled or rotated content is measured as the view sees it. Without a content or a
// view the box is empty.
Rect ScrollRect::ContentBoundsInView() const {
  RectTransform* c = content();
  RectTransform* view = viewRect();
  if (!c || !view) return {};
  auto corners = c->GetWorldCorners();
  // The limits start inside out, so the first corner replaces all four.
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const auto& w : corners) {
    Vector3 p = view->InverseTransformPoint(w);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Refreshes both rectangles from the current transforms. With Clamped movement it may also move
// the content, so a caller that needs the anchored position should read it after this call.
void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  RectTransform* c = content();
  viewBounds_ = view ? view->rect() : Rect{};
  if (!c) {
    contentBounds_ = {};
    return;
  }
  // Content smaller than the view scrolls as if it were as large, grown away from its pivot.
  auto adjust = [&](Rect bounds) {
    Vector2 pivot = c->pivot();
    Vector2 center = bounds.center();
    Vector2 size = bounds.size();
    for (int axis = 0; axis < 2; ++axis) {
      float excess = viewBounds_.size()[axis] - size[axis];
      if (excess > 0) {
        // The pivot side stays put. In a view from 0 to 100, content from 60 to 100 with pivot 1
        // has an excess of 60: its centre moves from 80 to 50 and it now counts as 0 to 100.
        center[axis] -= excess * (pivot[axis] - 0.5f);
        size[axis] = viewBounds_.size()[axis];
      }
    }
    return Rect{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
  };
  contentBounds_ = adjust(ContentBoundsInView());

  if (movementType == MovementType::Clamped) {
    // Content that shrank may leave a gap at an edge; close it at once.
    Vector2 delta{};
    for (int axis = 0; axis < 2; ++axis) {
      float vMin = viewBounds_.min()[axis], vMax = viewBounds_.max()[axis];
      float cMin = contentBounds_.min()[axis], cMax = contentBounds_.max()[axis];
      if (vMax > cMax) {
        // A gap at the top or right: with a view of 0 to 100 and content of -80 to 90 the
        // candidates are 80 and 10, and the content moves by 10. Taking the smaller one avoids
        // opening a gap at the opposite edge.
        delta[axis] = std::min(vMin - cMin, vMax - cMax);
      } else if (vMin < cMin) {
        delta[axis] = std::max(vMin - cMin, vMax - cMax);
      }
    }
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    // Moves shorter than about 0.001 units are treated as rounding noise.
    if (delta.sqrMagnitude() > 1e-6f) {
      c->setAnchoredPosition(c->anchoredPosition() + delta);
      // The move made the measured box stale, so it is taken again before anyone reads it.
      contentBounds_ = adjust(ContentBoundsInView());
    }
  }
}

// The sign is that of the move back: negative for a gap at the left or bottom, positive for one at
// the right or top. With a view of 0 to 100 and content that would start at 20, offset.x is -20.
// Locked axes and Unrestricted movement give zero. UpdateBounds has made the content at least as
// large as the view, so an axis has a gap at one edge at most.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 min = contentBounds_.min() + delta;
  Vector2 max = contentBounds_.max() + delta;
  if (horizontal) {
    float maxOffset = viewBounds_.xMax() - max.x;
    float minOffset = viewBounds_.xMin() - min.x;
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    float maxOffset = viewBounds_.yMax() - max.y;
    float minOffset = viewBounds_.yMin() - min.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

// A locked axis keeps its present coordinate, whatever the caller asked for. Bounds are refreshed
// only after a real move, so callers need to have refreshed them already.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content();
  if (!c) return;
  Vector2 current = c->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (!(position == current)) {
    c->setAnchoredPosition(position);
    UpdateBounds();
  }
}

float ScrollRect::horizontalNormalizedPosition() {
  UpdateBounds();
  float c = contentBounds_.width, v = viewBounds_.width;
  // Content that fits has no hidden length to divide by, so the answer is one end or the other.
  if (c <= v || Approximately(c, v)) return viewBounds_.xMin() > contentBounds_.xMin() ? 1.0f : 0.0f;
  // With the view starting at 0 and 100 wide, and content starting at -50 and 300 wide, this is 50
  // / 200 = 0.25.
  return (viewBounds_.xMin() - contentBounds_.xMin()) / (c - v);
}

float ScrollRect::verticalNormalizedPosition() {
  UpdateBounds();
  float c = contentBounds_.height, v = viewBounds_.height;
  if (c <= v || Approximately(c, v)) return viewBounds_.yMin() > contentBounds_.yMin() ? 1.0f : 0.0f;
  return (viewBounds_.yMin() - contentBounds_.yMin()) / (c - v);
}

Vector2 ScrollRect::normalizedPosition() {
  float x = horizontalNormalizedPosition();
  return {x, verticalNormalizedPosition()};
}

void ScrollRect::setNormalizedPosition(Vector2 v) {
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

// Turns a share of the hidden length into an anchored position. For a view of 0 to 100, content
// starting at -50 with size 300 and a value of 0.5, the hidden length is 200, the content should
// start at -100, and so it moves by -50. The value is not limited to 0..1 here.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content();
  if (!c) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  float contentMin = viewBounds_.min()[axis] - value * hidden;
  Vector2 anchored = c->anchoredPosition();
  float target = anchored[axis] + contentMin - contentBounds_.min()[axis];
  if (std::fabs(anchored[axis] - target) > 0.01f) {
    anchored[axis] = target;
    c->setAnchoredPosition(anchored);
    // Without this, leftover coasting would carry the content away from the requested place.
    velocity_[axis] = 0;
    UpdateBounds();
  }
}

// A press alone stops coasting content, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != 0) return;
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != 0 || !isActiveAndEnabled() || !content()) return;
  UpdateBounds();
  // The pointer and content starts are stored together. OnDrag works out each position from this
  // pair instead of adding up small moves, so the resistance at the edge does not compound.
  pointerStartLocalCursor_ = viewRect()->ScreenToLocal(eventData.position);
  contentStartPosition_ = content()->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != 0) return;
  dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != 0 || !isActiveAndEnabled() || !content()) return;
  Vector2 local = viewRect()->ScreenToLocal(eventData.position);
  UpdateBounds();
  Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  // The bounds describe the content where it is now, so the wanted position is passed as a
  // difference from it.
  Vector2 offset = CalculateOffset(position - content()->anchoredPosition());
  // This puts the content exactly at the edge. Elastic movement then gives part of the pull back:
  // 100 past the left edge of a 100 wide view ends about 35.5 past it.
  position += offset;
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !content()) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  // A wheel turned down scrolls the content up.
  delta.y *= -1;
  if (vertical && !horizontal) {
    // With one free axis the stronger wheel direction drives it. For a horizontal view, a wheel
    // delta of (0, 1) has become (0, -1) and ends as (-1, 0).
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  // Lets this frame's LateUpdate use a spring three times slower, so the edge does not fight the
  // wheel. LateUpdate clears it at its end.
  scrolling_ = true;
  Vector2 position = content()->anchoredPosition() + delta * scrollSensitivity;
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content()->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content();
  if (!c) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  // Velocity is a distance divided by dt, so a frame of zero length skips all motion but still
  // reports changes below.
  if (dt > 0.0f) {
    if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
      Vector2 position = c->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        if (movementType == MovementType::Elastic && offset[axis] != 0) {
          float speed = velocity_[axis];
          float smoothTime = scrolling_ ? elasticity * 3.0f : elasticity;
          float from = (c->anchoredPosition())[axis];
          // The spring starts with the current velocity, so content that coasts past the edge
          // slows down and turns back without a jerk.
          position[axis] = SmoothDamp(from, from + offset[axis], speed, smoothTime, dt);
          if (std::fabs(speed) < 1) speed = 0;
          velocity_[axis] = speed;
        } else if (inertia) {
          // Raising to dt makes the decay independent of frame rate. At 0.135 a velocity of 1000
          // falls to 135 after one second, whether in one step or in many.
          velocity_[axis] *= std::pow(decelerationRate, dt);
          if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
          position[axis] += velocity_[axis] * dt;
        } else {
          velocity_[axis] = 0;
        }
      }
      if (movementType == MovementType::Clamped) {
        // The coasted position may lie past an edge, so it is corrected before it is applied.
        offset = CalculateOffset(position - c->anchoredPosition());
        position += offset;
      }
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
      // prevPosition_ is where the content stood at the end of the last LateUpdate, so this is the
      // speed of the drag. Blending it in, by 0.2 at dt = 0.02, evens out jumps, and holding still
      // before release lets the speed fade.
      Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
      velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10.0f));
    }
  }
  if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      !(c->anchoredPosition() == prevPosition_)) {
    UpdateScrollbars(offset);
    onValueChanged.Invoke(normalizedPosition());
    // Recorded after the listeners ran, so a move one of them makes through setNormalizedPosition
    // does not raise the event again next frame.
    UpdatePrevData();
  }
  scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content() ? content()->anchoredPosition() : Vector2{};
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
  // The bars' other subscribers still hear the change; only the listener added by HookScrollbar
  // ignores it.
  updatingScrollbars_ = true;
  if (Scrollbar* bar = horizontalScrollbar_.get()) {
    // Overshoot shortens the handle: a view of 100 over content of 400 gives 0.25, and 0.2 while
    // the content is 20 past its edge.
    bar->setSize(contentBounds_.width > 0
                     ? std::clamp((viewBounds_.width - std::fabs(offset.x)) / contentBounds_.width, 0.0f, 1.0f)
                     : 1.0f);
    bar->setValue(horizontalNormalizedPosition());
  }
  if (Scrollbar* bar = verticalScrollbar_.get()) {
    bar->setSize(contentBounds_.height > 0
                     ? std::clamp((viewBounds_.height - std::fabs(offset.y)) / contentBounds_.height, 0.0f, 1.0f)
                     : 1.0f);
    bar->setValue(verticalNormalizedPosition());
  }
  updatingScrollbars_ = false;
}

}  // namespace engine
