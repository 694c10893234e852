// The scroll bars the game's scrolling lists share: a track named "Scrollbar" with a green handle in a
// "SlidingArea", along the bottom of a row or the right edge of a list.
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
  // A vertical bar of that width just right of the parent's right edge and as tall as the parent (it
  // follows the parent's height), moving bottom to top.
  static engine::Scrollbar* BuildVertical(engine::GameObject* parent, float width);
};

}  // namespace game
