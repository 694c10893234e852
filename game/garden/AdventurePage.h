// What an adventure page shows from its state alone: the main button's label and style, and the
// page's and the capybara's countdown texts.
#pragma once
#include <string>

namespace game {

class AdventurePage {
 public:
  struct Button {
    std::string label;  // a text code
    std::string style;  // a styled-button style
    bool timeButton = false;
  };
  // running: the page's adventure runs; oneDoll: a doll slot of the page is hidden; slot1, slot2:
  // whether each slot holds a doll.
  static Button Button_State(bool running, float secondsLeft, bool oneDoll, bool slot1, bool slot2);
  // "hh:mm:ss"; "00:00:00" at 0 or below.
  static std::string Format_Time(float seconds);
  // The capybara's rest as "mm : ss": the whole hours are left out.
  static std::string Format_Rest(float seconds);
};

}  // namespace game
