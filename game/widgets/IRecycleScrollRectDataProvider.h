// What the screen that owns a recycled list tells it: how many cells, and what one cell shows.
#pragma once

namespace engine {
class RectTransform;
}

namespace game {

class IRecycleScrollRectDataProvider {
 public:
  virtual ~IRecycleScrollRectDataProvider() = default;
  virtual int GetCellCount() = 0;
  // Fills the whole view for the index; a reused view still shows its previous index until then.
  virtual void SetCell(engine::RectTransform* cell, int index) = 0;
};

}  // namespace game
