// Sizes of a chat bubble and its text area, worked out from the text it shows.
#pragma once
#include <string>

#include "engine/math/Vector2.h"

namespace game {

class TextCalculater {
 public:
  static inline int m_fontSize = 20;
  static inline int m_emptySpace = 20;

  // The bubble (width, height) and its text area; the width stays within 410 to 660.
  static void TextBoxSizeCalculate(engine::Vector2& _boxRect, engine::Vector2& _textRect, const std::string& _text);
  // The widest line in half-width units: markup tags are skipped, printable ASCII counts 1, others 2.
  static int GetByte(const std::string& _content);
  // Space, "." and digits 6, Latin letters 10, anything else 20.
  static int CalculateStringLength(const std::string& _str);
};

}  // namespace game
