// What a widget tells the layout about its size: minimum, preferred and flexible along each axis.
#pragma once

namespace engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Called children first before the sizes are read, so groups can sum up their children.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  // A negative answer means "no opinion" and leaves the value to other elements on the object.
  virtual float minWidth() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const = 0;
  // Among the elements on one object, the highest priority with an opinion wins.
  virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
