// The round how-to button: a blue disc with its question mark drawn on it, no letter over it.
#pragma once

namespace engine {
class Button;
}  // namespace engine

namespace game {

class HowtoButton {
 public:
  // Gives a button laid out by a screen's own helper the look: the disc ("btn_howto" of the UI atlas) in
  // place of its box, its label hidden. Its place, size and taps stay as they were.
  static void Restyle(engine::Button* button);
};

}  // namespace game
