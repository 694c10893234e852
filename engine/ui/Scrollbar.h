// A bar with a handle whose length shows the visible share and whose place shows the value 0..1.
#pragma once
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Scrollbar : public Cloneable<Scrollbar, Selectable>,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Scrollbar() = default;
  Scrollbar(const Scrollbar& o);

  Event<float> onValueChanged;

  // With steps, the value snaps to one of numberOfSteps evenly spaced values.
  float value() const;
  void setValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // The handle's share of the bar, 0..1.
  float size() const { return size_; }
  void setSize(float v);
  int numberOfSteps() const { return numberOfSteps_; }
  void setNumberOfSteps(int n);
  Direction direction() const { return direction_; }
  void setDirection(Direction d);
  // The handle; its parent is the track it slides in.
  RectTransform* handleRect() const;
  void setHandleRect(RectTransform* rect);

  void Start() override;
  void LateUpdate() override;
  void RemapReferences(const CloneMap& map) override;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  // Places the handle for the value and size.
  void UpdateVisuals();

 private:
  void Set(float v, bool notify);
  int axis() const;
  bool reverseValue() const;
  RectTransform* containerRect() const;
  // A press on the track beside the handle pages the value one handle length toward the press.
  void ClickRepeatStep();

  float value_ = 0.0f;
  float size_ = 0.2f;
  int numberOfSteps_ = 0;
  Direction direction_ = Direction::LeftToRight;
  Ref<GameObject> handle_;
  Vector2 offset_{};
  Vector2 pressPosition_{};
  bool pointerDownNotDragging_ = false;
  bool dragging_ = false;
};

}  // namespace engine
