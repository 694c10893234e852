// The small widget builders the event screens share: a label in the screens' brown, and a bar
// whose fill a slider moves.
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextStyle.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class EventLayout {
 public:
  static constexpr engine::Color kBrown{0.35f, 0.27f, 0.23f, 1.0f};
  // A label that takes no touches, placed at an offset from an anchor of its parent.
  static engine::Text* Label(engine::GameObject* parent, const char* name, int size, engine::Vector2 box,
                             engine::Vector2 anchor, engine::Vector2 at,
                             engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
  // A bar no touch moves: an optional background and a fill of that colour; fill is its image.
  static engine::Slider* Bar(engine::GameObject* parent, const char* name, engine::Vector2 size, engine::Color fillColor,
                             bool back, engine::Image** fill = nullptr);
};

}  // namespace game
