// Text drawn in the world at its object's position; its size follows the font size, the character
// size and the object's scale.
#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/TextStyle.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

// How the lines of a text mesh line up with one another.
enum class TextAlignment { Left, Center, Right };

class TextMesh : public Cloneable<TextMesh, WorldDrawable> {
 public:
  // A font size of 0 takes the font's own size.
  static constexpr int kDefaultFontSize = 13;
  // World units of one font-size step at character size 1.
  static constexpr float kUnitsPerFontSize = 0.1f;

  std::string text;
  int fontSize = 0;
  float characterSize = 1.0f;
  float lineSpacing = 1.0f;
  TextAnchor anchor = TextAnchor::UpperLeft;  // which point of the text sits on the object
  TextAlignment alignment = TextAlignment::Left;
  Color color = Color::white();
  bool richText = true;
  bool bold = false;

  // The height of one em in world units.
  float worldFontSize() const;
  // The text's box in the world, as the game camera (100 screen points per unit) sets it.
  Rect bounds() const;
  void Draw(Painter& painter, const Camera& camera) override;

 private:
  TextStyle StyleAt(float pointsPerUnit) const;
  // Lower-left of a text box of the given size whose anchor point is at p.
  Vector2 OriginFor(Vector2 p, Vector2 box) const;
};

}  // namespace engine
