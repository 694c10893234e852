// A text on a canvas: rich-text subset, alignment, wrapping, font material, measured size.
#pragma once
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Cloneable<Text, Graphic> {
 public:
  Text() { color = Color{0.196f, 0.196f, 0.196f, 1.0f}; }

  std::string text;
  int fontSize = 36;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1.0f;
  std::string materialName;  // the font material, by name

  // The width the text takes on one line, unwrapped.
  float preferredWidth() const;
  // The height the text takes, wrapped at the rectangle's width when it wraps.
  float preferredHeight() const;
  // The style the text is set in, with the outline of an Outline on the same object.
  TextStyle style() const;

  void OnDraw(Painter& painter) override;

 private:
  // The layout drawn last, drawn again while a new one is laid out on the worker.
  TextLayoutResult shown_;
};

}  // namespace engine
