// A value between a minimum and a maximum, shown by a fill and a handle and set by the pointer.
#pragma once
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Cloneable<Slider, Selectable>, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  Slider(const Slider& o);

  Event<float> onValueChanged;

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void setMinValue(float v);
  void setMaxValue(float v);
  // Whole numbers round the value to integers.
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool v);
  float value() const;
  // Clamps (and rounds) the value; raises onValueChanged when it changed.
  void setValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // The value as 0..1 between the ends.
  float normalizedValue() const;
  void setNormalizedValue(float v);
  Direction direction() const { return direction_; }
  void setDirection(Direction d);
  // The fill stretches from the start to the value inside its parent; a filled image fills instead.
  RectTransform* fillRect() const;
  void setFillRect(RectTransform* rect);
  // The handle sits at the value inside its parent.
  RectTransform* handleRect() const;
  void setHandleRect(RectTransform* rect);

  void Start() override;
  void RemapReferences(const CloneMap& map) override;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

  // Lays the fill and the handle out for the value.
  void UpdateVisuals();

 private:
  void Set(float v, bool notify);
  float ClampValue(float v) const;
  int axis() const;
  bool reverseValue() const;
  bool MayDrag(const PointerEventData& eventData) const;
  // Sets the value from where the pointer is along the handle's (else the fill's) track.
  void UpdateDrag(const PointerEventData& eventData);

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  Direction direction_ = Direction::LeftToRight;
  Ref<GameObject> fill_;
  Ref<GameObject> handle_;
  Vector2 offset_{};
};

}  // namespace engine
