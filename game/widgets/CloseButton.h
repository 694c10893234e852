// The round close button every window shares: a red disc with a drawn white cross, no letter on it.
#pragma once
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class CloseButton {
 public:
  // A close button under parent, named name: the disc ("btn_close" of the UI atlas) is its target
  // graphic, and the cross's two bars ("Cross1", "Cross2") take no touches.
  static engine::Button* Create(engine::GameObject* parent, const std::string& name,
                                engine::Vector2 size = {90.0f, 90.0f});
  // Gives a button laid out by a screen's own helper the same look: the disc in place of its box,
  // its label hidden, the cross over it. Its place, size and taps stay as they were.
  static void Restyle(engine::Button* button);
  // The round look of a drawn button: the disc picture (of the UI atlas) in place of its box and its
  // label hidden. Gives the disc's size, for the mark drawn over it.
  static float Disc(engine::Button* button, const char* sprite);

 private:
  static void DrawCross(engine::GameObject* button, float size);
};

}  // namespace game
