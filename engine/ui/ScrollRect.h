// A scrolling view: the content moves under the pointer inside the viewport, with inertia and an
// elastic or clamped edge, and reports its normalised position.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Cloneable<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;
  // A copy takes the settings and links, not the drag in progress or the scrollbar listeners.
  ScrollRect(const ScrollRect& o);
  ~ScrollRect() override;

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the elastic edge takes to pull the content back.
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of velocity left after one second of coasting.
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1.0f;
  // Raised with normalizedPosition whenever the content or the view moved or changed size.
  Event<Vector2> onValueChanged;

  RectTransform* content() const;
  void setContent(RectTransform* rect);
  // The visible window; its own rectangle when none is set.
  RectTransform* viewport() const;
  void setViewport(RectTransform* rect);
  RectTransform* viewRect() const;
  // Linked scrollbars show the position and move the content when dragged.
  Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
  Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
  void setHorizontalScrollbar(Scrollbar* bar);
  void setVerticalScrollbar(Scrollbar* bar);

  Vector2 velocity() const { return velocity_; }
  void setVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }

  // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
  Vector2 normalizedPosition();
  void setNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition();
  void setHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition();
  void setVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
  bool dragging() const { return dragging_; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void RemapReferences(const CloneMap& map) override;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 private:
  void SetNormalizedPosition(float value, int axis);
  void SetContentAnchoredPosition(Vector2 position);
  void EnsureLayoutHasRebuilt();
  void UpdateBounds();
  Rect ContentBoundsInView() const;
  // How far the content, moved by delta, would have to move back to sit inside the view.
  Vector2 CalculateOffset(Vector2 delta) const;
  void UpdateScrollbars(Vector2 offset);
  void UpdatePrevData();
  void HookScrollbar(Scrollbar* bar, int axis);
  void UnhookScrollbar(Scrollbar* bar, int& listenerId);

  Ref<GameObject> content_;
  Ref<GameObject> viewport_;
  Ref<Scrollbar> horizontalScrollbar_;
  Ref<Scrollbar> verticalScrollbar_;
  int horizontalListener_ = 0;
  int verticalListener_ = 0;
  bool updatingScrollbars_ = false;

  Vector2 velocity_{};
  bool dragging_ = false;
  bool scrolling_ = false;
  bool layoutRebuilt_ = false;
  Vector2 pointerStartLocalCursor_{};
  Vector2 contentStartPosition_{};
  Rect viewBounds_{};
  Rect contentBounds_{};
  Rect prevViewBounds_{};
  Rect prevContentBounds_{};
  Vector2 prevPosition_{};
};

}  // namespace engine
