/*
 * Drives a recycling scroll view by handing the work to a RecycleScrollRectImpl and deciding when
 * it runs. DoAwake stores the provider and calls ReloadData, which sets up the impl, starts it and
 * hooks it to onValueChanged; from then on scroll changes reach it through _OnValueChanged. Until
 * the first reload there is no impl, so ClearCache and SetRefreshSpeed do nothing.
 */
#include "game/widgets/BaseRecycleScrollRect.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/widgets/RecycleScrollRectImpl.h"

namespace game {

BaseRecycleScrollRect::BaseRecycleScrollRect() = default;

// Only the settings are copied. The copy has no provider, impl or listener id, so it needs its own
// DoAwake before ReloadData gets past the provider check.
BaseRecycleScrollRect::BaseRecycleScrollRect(const BaseRecycleScrollRect& o)
    : engine::ScrollRect(o), IsGrid(o.IsGrid), CellPrefab(o.CellPrefab), Padding(o.Padding), Spacing(o.Spacing),
      Direction(o.Direction), Segment(o.Segment), RefreshSpeed(o.RefreshSpeed) {}

BaseRecycleScrollRect::~BaseRecycleScrollRect() = default;

void BaseRecycleScrollRect::RemapReferences(const engine::CloneMap& map) {
  engine::ScrollRect::RemapReferences(map);
  CellPrefab = map.Map(CellPrefab.get());
}

void BaseRecycleScrollRect::DoAwake(IRecycleScrollRectDataProvider* provider) {
  DataProvider = provider;
  if (engine::RectTransform* c = content()) {
    if (auto* layout = c->gameObject()->GetComponent<engine::LayoutGroup>()) layout->setEnabled(false);
  }
  ReloadData();
}

void BaseRecycleScrollRect::ReloadData() {
  if (!DataProvider) {
    engine::Log::Error("Have no dataProvider, please call DoAwake first");
    return;
  }
  StopMovement();
  vertical = Direction == EScrollDir::Vertical;
  horizontal = Direction == EScrollDir::Horizontal;
  if (!_recycleScrollRectImpl) _recycleScrollRectImpl = std::make_unique<RecycleScrollRectImpl>();
  _recycleScrollRectImpl->MaxCellCreateCountPerFrame = RefreshSpeed;
  _recycleScrollRectImpl->DoAwake(this);
  // Remove, then add: one registration however often the list reloads.
  if (_valueListener) onValueChanged.RemoveListener(_valueListener);
  // Runs with the listener off, so value changes raised by the start do not reach _OnValueChanged.
  _recycleScrollRectImpl->DoStart();
  _valueListener = onValueChanged.AddListener([this](engine::Vector2 p) { _OnValueChanged(p); });
}

void BaseRecycleScrollRect::ClearCache() {
  if (_recycleScrollRectImpl) _recycleScrollRectImpl->ClearCache();
}

void BaseRecycleScrollRect::JumpTo(int cellIndex) {
  StopMovement();
  if (_recycleScrollRectImpl) _recycleScrollRectImpl->JumpTo(cellIndex);
}

void BaseRecycleScrollRect::SetRefreshSpeed(int maxUpdateCountPerFrame) {
  if (_recycleScrollRectImpl) _recycleScrollRectImpl->MaxCellCreateCountPerFrame = maxUpdateCountPerFrame;
}

std::vector<ScrollRectCell>& BaseRecycleScrollRect::AllCells() {
  // One empty list shared by every view without an impl, so the returned reference stays valid.
  static std::vector<ScrollRectCell> none;
  return _recycleScrollRectImpl ? _recycleScrollRectImpl->AllCells() : none;
}

void BaseRecycleScrollRect::_OnValueChanged(engine::Vector2 /*position*/) {
  if (_recycleScrollRectImpl) _recycleScrollRectImpl->OnValueChanged();
}

}  // namespace game
