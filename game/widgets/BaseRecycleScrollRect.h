// A scroll view whose cells exist only while they can be seen: it keeps a pool of cell views and
// fills newly visible ones a few per frame through its data provider.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"
#include "game/widgets/ScrollRectCell.h"

namespace game {

class IRecycleScrollRectDataProvider;
class RecycleScrollRectImpl;

class BaseRecycleScrollRect : public engine::ScrollRect {
 public:
  enum class EScrollDir { Vertical = 0, Horizontal = 1 };

  ~BaseRecycleScrollRect() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Stores the provider, switches off an automatic layout on the content, then reloads.
  void DoAwake(IRecycleScrollRectDataProvider* provider);
  // Rebuilds the list from the provider and scrolls back to its start.
  void ReloadData();
  // Destroys every cell view, then queues every visible index again.
  void ClearCache();
  // Scrolls so that the row (column) of the index starts at the viewport's leading edge.
  void JumpTo(int cellIndex);
  // The per-frame creation limit until the next reload; needs a list reloaded once.
  void SetRefreshSpeed(int maxUpdateCountPerFrame);
  // The placed cells themselves (not a copy).
  std::vector<ScrollRectCell>& AllCells();
  // The value-changed listener: updates the visible range and the cells.
  void _OnValueChanged(engine::Vector2 position);
  RecycleScrollRectImpl* Impl() const { return _recycleScrollRectImpl.get(); }

  IRecycleScrollRectDataProvider* DataProvider = nullptr;
  bool IsGrid = false;
  engine::Ref<engine::GameObject> CellPrefab;
  engine::Vector2 Padding{};
  engine::Vector2 Spacing{};
  EScrollDir Direction = EScrollDir::Vertical;
  int Segment = 1;
  int RefreshSpeed = 6;

 protected:
  BaseRecycleScrollRect();
  BaseRecycleScrollRect(const BaseRecycleScrollRect& o);

 private:
  std::unique_ptr<RecycleScrollRectImpl> _recycleScrollRectImpl;
  int _valueListener = 0;
};

}  // namespace game
