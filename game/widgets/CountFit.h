// Sets a count (or any one-line figure) in the largest type up to its full size that fits its box's width.
#pragma once
#include <string>

namespace engine {
class Text;
}  // namespace engine

namespace game {

class CountFit {
 public:
  // The smallest type a count is set in; a longer one would run on, but no card of ours holds one.
  static constexpr int kMinSize = 18;

  // Writes text into label on one line, in fullSize type or smaller until it fits the label's width.
  static void Write(engine::Text* label, const std::string& text, int fullSize);
  // Steps the label's type down from its present size, no lower than minSize, until its line fits width.
  static void ShrinkToWidth(engine::Text* label, int minSize, float width);
};

}  // namespace game
