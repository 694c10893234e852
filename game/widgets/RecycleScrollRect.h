// The recycled scroll list that screens hold.
#pragma once
#include <string>

#include "game/widgets/BaseRecycleScrollRect.h"

namespace game {

class RecycleScrollRect : public engine::Cloneable<RecycleScrollRect, BaseRecycleScrollRect> {
 public:
  // A list under parent: the scroll view (masked "Viewport" with "Content") and the cell template
  // "CellPrefab" (hidden, beside the viewport); a vertical list unless told.
  static RecycleScrollRect* Layout(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                   engine::GameObject* cellPrefab, EScrollDir direction = EScrollDir::Vertical);
};

}  // namespace game
