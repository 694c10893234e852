/*
 * Shows a long list with few cell views by moving views that leave the viewport onto indices that
 * enter it. A scroll event works out the first visible index from the content's offset, keeps the
 * placed cells still in range, pools the others and queues the missing indices. A coroutine drains
 * that queue a few cells per frame and has the data provider fill each view. DoAwake must come
 * first, since it sets the owner the other methods read; DoStart then sizes the content and starts
 * the coroutine.
 */
#include "game/widgets/RecycleScrollRectImpl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/widgets/BaseRecycleScrollRect.h"
#include "game/widgets/IRecycleScrollRectDataProvider.h"

namespace game {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

bool RecycleScrollRectImpl::_isVertical() const { return _scrollRect->vertical; }
RectTransform* RecycleScrollRectImpl::_cellPrefab() const {
  return _scrollRect->CellPrefab ? engine::UiBuilder::RectOf(_scrollRect->CellPrefab.get()) : nullptr;
}
RectTransform* RecycleScrollRectImpl::_viewport() const { return _scrollRect->viewport(); }
RectTransform* RecycleScrollRectImpl::_content() const { return _scrollRect->content(); }
IRecycleScrollRectDataProvider* RecycleScrollRectImpl::_dataProvider() const { return _scrollRect->DataProvider; }
bool RecycleScrollRectImpl::_isGrid() const { return _scrollRect->IsGrid; }

int RecycleScrollRectImpl::CellCount() const {
  IRecycleScrollRectDataProvider* provider = _dataProvider();
  return provider ? provider->GetCellCount() : 0;
}

// The end of the data cuts the range short: first index 6 with 3 per row, 6 rows and 20 cells
// gives min(24, 20) - 1 = 19. With no cells the range is empty.
int RecycleScrollRectImpl::_maxIndex() const {
  return std::min(_minIndex + _numPerRowOrCol * _totalRowOrColCount, CellCount()) - 1;
}

void RecycleScrollRectImpl::Geometry() {
  RectTransform* prefab = _cellPrefab();
  Vector2 size = prefab ? prefab->size() : Vector2{};
  _cellWidth = size.x + _scrollRect->Spacing.x;
  _cellHeight = size.y + _scrollRect->Spacing.y;
  float pitch = _isVertical() ? _cellHeight : _cellWidth;
  Vector2 view = _viewport() ? _viewport()->size() : Vector2{};
  float length = _isVertical() ? view.y : view.x;
  // The extra row covers the part rows at both edges while scrolling: a pitch of 110 in a view of
  // 500 gives ceil(4.55) + 1 = 6. A pitch of zero gives 1 instead of dividing by zero.
  _totalRowOrColCount = pitch > 0.0f ? static_cast<int>(std::ceil(length / pitch)) + 1 : 1;
}

void RecycleScrollRectImpl::DoAwake(BaseRecycleScrollRect* owner) {
  _scrollRect = owner;
  _numPerRowOrCol = _isGrid() ? std::max(1, owner->Segment) : 1;
  Geometry();
  DoReset();
}

void RecycleScrollRectImpl::UpdateBoundInfo() {
  Geometry();
  RectTransform* content = _content();
  if (!content) return;
  float pitch = _isVertical() ? _cellHeight : _cellWidth;
  float s = _isVertical() ? content->anchoredPosition().y : -content->anchoredPosition().x;
  // A row counts as first while part of it still shows: offset 250 at pitch 110 gives ceil(2.27) -
  // 1 = 2, the row spanning 220 to 330. Offset 0 gives -1, raised to 0 below.
  int row = pitch > 0.0f ? static_cast<int>(std::ceil(s / pitch)) - 1 : 0;
  _minIndex = std::max(0, row) * _numPerRowOrCol;
}

void RecycleScrollRectImpl::DoStart() {
  RectTransform* content = _content();
  if (!content) return;
  SetAnchor(content, {0.0f, 1.0f});
  UpdateBoundInfo();
  int rows = CellCount() / _numPerRowOrCol;
  Vector2 size = content->size();
  if (_isVertical()) {
    size.y = _cellHeight * static_cast<float>(rows + 1) + _scrollRect->Padding.y;
  } else {
    size.x = _cellWidth * static_cast<float>(rows + 1) + _scrollRect->Padding.x;
  }
  // The size across the axis is set once, not grown at every reload.
  content->setSizeDelta(size);
  // DoReset stops the previous coroutine and empties the queue, so it has to precede
  // CheckVisibility, which fills the queue for the new one.
  DoReset();
  CheckVisibility();
  _updateCor = _scrollRect->StartCoroutine(UpdateTasks(), "UpdateTasks");
}

void RecycleScrollRectImpl::CheckVisibility() {
  for (const ScrollRectCell& cell : _allCells) _id2Cells[cell.Index] = cell;
  _allCells.clear();
  for (int k = _minIndex; k <= _maxIndex(); ++k) {
    auto it = _id2Cells.find(k);
    if (it != _id2Cells.end()) {
      _allCells.push_back(it->second);
      _id2Cells.erase(it);
    } else {
      // An index still waiting from an earlier call is queued again; StepTasks drops the duplicate
      // once the cell exists.
      AddTask(k);
    }
  }
  for (auto& [index, cell] : _id2Cells) {
    _allCellIds.erase(index);
    ReturnCell(cell);
  }
  _id2Cells.clear();
}

void RecycleScrollRectImpl::StepTasks() {
  int c = 0;
  while (c < MaxCellCreateCountPerFrame && !_allTasks.empty()) {
    int k = _allTasks.front().Index;
    _allTasks.pop_front();
    // The range may have moved since the index was queued, or its cell been placed. Skipped tasks
    // do not count towards the frame's limit, so stale entries never delay valid ones.
    if (k < _minIndex || k > _maxIndex() || _allCellIds.count(k)) continue;
    RectTransform* view = GetOrCreateCell();
    view->setAnchoredPosition(GetAnchorPos(k));
    _allCells.push_back(ScrollRectCell{view->gameObject(), k});
    _allCellIds.insert(k);
    if (IRecycleScrollRectDataProvider* provider = _dataProvider()) provider->SetCell(view, k);
    ++c;
  }
}

engine::Routine RecycleScrollRectImpl::UpdateTasks() {
  for (;;) {
    StepTasks();
    co_await engine::WaitFrames(1);
  }
}

// Index 7 with 3 per line is row 2, column 1 in a vertical list and column 2, row 1 in a
// horizontal one. y goes negative because cells hang below the top-left anchor.
Vector2 RecycleScrollRectImpl::GetAnchorPos(int index) const {
  int n = _numPerRowOrCol;
  int row = 0, column = 0;
  if (_isVertical()) {
    row = index / n;
    column = index - n * row;
  } else {
    column = index / n;
    row = index - n * column;
  }
  return {_scrollRect->Padding.x + _cellWidth * static_cast<float>(column),
          -(_cellHeight * static_cast<float>(row)) - _scrollRect->Padding.y};
}

RectTransform* RecycleScrollRectImpl::GetOrCreateCell() {
  while (!_itemPool.empty()) {
    engine::Ref<GameObject> view = _itemPool.back();
    _itemPool.pop_back();
    if (!view || view->destroyPending()) continue;
    view->SetActive(true);
    return engine::UiBuilder::RectOf(view.get());
  }
  GameObject* clone = GameObject::Instantiate(_scrollRect->CellPrefab.get(), _content(), false);
  ++_createdCount;
  clone->SetActive(true);
  return engine::UiBuilder::RectOf(clone);
}

void RecycleScrollRectImpl::ReturnCell(const ScrollRectCell& cell) {
  if (!cell.Item || cell.Item->destroyPending()) return;
  cell.Item->SetActive(false);
  _itemPool.push_back(cell.Item);
}

void RecycleScrollRectImpl::DestroyCells(bool isClearPool) {
  _allTasks.clear();
  _allCellIds.clear();
  for (const ScrollRectCell& cell : _allCells) ReturnCell(cell);
  _allCells.clear();
  size_t keep = isClearPool ? 0 : static_cast<size_t>(std::max(0, _totalVisibleCellCount()));
  while (_itemPool.size() > keep) {
    if (_itemPool.back()) GameObject::Destroy(_itemPool.back().get());
    _itemPool.pop_back();
  }
}

void RecycleScrollRectImpl::DoReset() {
  DestroyCells(false);
  // Clones take over the prefab's anchors, and GetAnchorPos measures from the top-left corner, so
  // the prefab is anchored there before it is copied.
  if (RectTransform* prefab = _cellPrefab()) {
    GameObject* go = prefab->gameObject();
    go->SetActive(true);
    SetAnchor(prefab, {0.0f, 1.0f});
    go->SetActive(false);
  }
  if (_updateCor.valid()) _scrollRect->StopCoroutine(_updateCor);
  _updateCor = {};
  _allTasks.clear();
  _allCellIds.clear();
  _allCells.clear();
  _id2Cells.clear();
}

void RecycleScrollRectImpl::ClearCache() {
  for (const ScrollRectCell& cell : _allCells) {
    if (cell.Item) GameObject::Destroy(cell.Item.get());
  }
  for (auto& view : _itemPool) {
    if (view) GameObject::Destroy(view.get());
  }
  _itemPool.clear();
  _allCells.clear();
  _allCellIds.clear();
  // No placed cell is left, so this queues the whole visible range and later frames build it from
  // new clones.
  CheckVisibility();
}

// Scrolls the cell's row to the start of the viewport: index 7 with 3 per row moves the content by
// two pitches. Indices outside the data are clamped.
void RecycleScrollRectImpl::JumpTo(int cellIndex) {
  int count = CellCount();
  int clamped = count <= 0 ? 0 : std::clamp(cellIndex, 0, count - 1);
  int r = clamped / _numPerRowOrCol;
  RectTransform* content = _content();
  if (!content) return;
  Vector2 pos = content->anchoredPosition();
  if (_isVertical()) pos.y = _cellHeight * static_cast<float>(r);
  else pos.x = -(_cellWidth * static_cast<float>(r));
  content->setAnchoredPosition(pos);
  UpdateBoundInfo();
  CheckVisibility();
}

void RecycleScrollRectImpl::SetAnchor(RectTransform* rect, Vector2 pos) {
  // Read before the anchors move; the size delta equals the full size only when both anchors are
  // the same point.
  Vector2 size = rect->size();
  rect->setAnchorMin(pos);
  rect->setAnchorMax(pos);
  rect->setPivot(pos);
  rect->setAnchoredPosition({0.0f, 0.0f});
  rect->setSizeDelta(size);
}

}  // namespace game
