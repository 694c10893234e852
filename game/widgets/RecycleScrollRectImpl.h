// The core of a recycled list: the visible range, the queue of indices waiting for a cell, the
// pool of views and the cells placed.
#pragma once
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/widgets/ScrollRectCell.h"

namespace engine {
class RectTransform;
}

namespace game {

class BaseRecycleScrollRect;
class IRecycleScrollRectDataProvider;

class RecycleScrollRectImpl {
 public:
  // An index waiting for its cell.
  struct Task {
    int Index = 0;
    std::string ToString() const { return std::to_string(Index); }
  };

  void DoAwake(BaseRecycleScrollRect* owner);
  void DoStart();
  void DoReset();
  void DestroyCells(bool isClearPool);
  // Keeps the cells still in range, queues the indices that have none, pools the rest.
  void CheckVisibility();
  void UpdateBoundInfo();
  void AddTask(int index) { _allTasks.push_back(Task{index}); }
  engine::RectTransform* GetOrCreateCell();
  void ReturnCell(const ScrollRectCell& cell);
  // The cell's top-left corner from the content's top-left corner.
  engine::Vector2 GetAnchorPos(int index) const;
  bool IsInRange(int index) const { return _minIndex <= index && index <= _maxIndex(); }
  void ClearCache();
  void JumpTo(int cellIndex);
  void OnValueChanged() {
    UpdateBoundInfo();
    CheckVisibility();
  }
  static void SetAnchor(engine::RectTransform* rect, engine::Vector2 pos);
  static void SetTopLeftAnchor(engine::RectTransform* rect) { SetAnchor(rect, {0.0f, 1.0f}); }
  static void SetTopAnchor(engine::RectTransform* rect) { SetAnchor(rect, {0.5f, 1.0f}); }
  static void SetLeftAnchor(engine::RectTransform* rect) { SetAnchor(rect, {0.0f, 0.5f}); }

  bool _isVertical() const;
  engine::RectTransform* _cellPrefab() const;
  engine::RectTransform* _viewport() const;
  engine::RectTransform* _content() const;
  IRecycleScrollRectDataProvider* _dataProvider() const;
  bool _isGrid() const;
  std::vector<ScrollRectCell>& AllCells() { return _allCells; }
  int _maxIndex() const;
  int _totalVisibleCellCount() const { return _numPerRowOrCol * _totalRowOrColCount; }
  // Views made since the list core was created, pooled or placed, destroyed or not.
  int CreatedCellCount() const { return _createdCount; }

  int _numPerRowOrCol = 1;
  float _cellWidth = 0.0f;
  float _cellHeight = 0.0f;
  BaseRecycleScrollRect* _scrollRect = nullptr;
  int _minIndex = 0;
  int _totalRowOrColCount = 0;
  std::deque<Task> _allTasks;
  std::vector<engine::Ref<engine::GameObject>> _itemPool;
  std::vector<ScrollRectCell> _allCells;
  std::unordered_set<int> _allCellIds;
  std::unordered_map<int, ScrollRectCell> _id2Cells;
  int MaxCellCreateCountPerFrame = 4;
  engine::RoutineHandle _updateCor;

 private:
  // One step per frame for as long as the list lives.
  engine::Routine UpdateTasks();
  void StepTasks();
  int CellCount() const;
  void Geometry();
  int _createdCount = 0;
};

}  // namespace game
