// A marker for the views of recycled list cells; the list asks nothing of it.
#pragma once

namespace game {

class IScrollCell {
 public:
  virtual ~IScrollCell() = default;
};

}  // namespace game
