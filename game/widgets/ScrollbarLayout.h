// The horizontal scroll bar the game's scrolling rows share: a track named "Scrollbar" anchored at the
// bottom of its parent, with a green handle in a "SlidingArea".
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Scrollbar;
}  // namespace engine

namespace game {

class ScrollbarLayout {
 public:
  // The bar of that size, its centre at offset from the parent's bottom middle, on a track of that colour.
  static engine::Scrollbar* Build(engine::GameObject* parent, engine::Vector2 size, engine::Vector2 offset, engine::Color track);
};

}  // namespace game
