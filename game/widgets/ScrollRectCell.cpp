/*
 * Looks up a placed cell's rectangle, giving null when it has no view.
 */
#include "game/widgets/ScrollRectCell.h"

#include "engine/ui/UiBuilder.h"

namespace game {

engine::RectTransform* ScrollRectCell::Rect() const {
  return Item ? engine::UiBuilder::RectOf(Item.get()) : nullptr;
}

}  // namespace game
