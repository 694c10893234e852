/*
 * Makes two kinds of passive widget for the event screens, text and a slider-driven bar. Both take
 * their parent and size from the caller and are set up to ignore touches, and later changes go
 * through the pointers handed back.
 */
#include "game/events/EventLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::UiBuilder;

engine::Text* EventLayout::Label(engine::GameObject* parent, const char* name, int size, engine::Vector2 box,
                                 engine::Vector2 anchor, engine::Vector2 at, engine::TextAnchor align) {
  engine::Text* text = UiBuilder::CreateText(parent, name, "", size, align, box);
  text->color = kBrown;
  text->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(text), anchor, at);
  return text;
}

engine::Slider* EventLayout::Bar(engine::GameObject* parent, const char* name, engine::Vector2 size, engine::Color fillColor,
                                 bool back, engine::Image** fillOut) {
  engine::RectTransform* rt = UiBuilder::CreateRect(parent, name, size);
  engine::GameObject* go = rt->gameObject();
  // The groove is made before the fill area, so it is the earlier sibling and draws behind the
  // fill.
  if (back) {
    engine::Image* groove = UiBuilder::CreateImage(go, "Background", engine::Color{0.93f, 0.89f, 0.86f, 1.0f}, size);
    groove->raycastTarget = false;
    // Light, so the count written over it reads.
    FramePicture::Dress(groove, "bar_tint", groove->color);
  }
  engine::RectTransform* area = UiBuilder::CreateRect(go, "FillArea", size);
  engine::Image* fill = UiBuilder::CreateImage(area->gameObject(), "Fill", fillColor, {0.0f, size.y});
  // The light drawn bar takes the fill's colour, which a theme may change later.
  FramePicture::Dress(fill, "bar_tint", fillColor);
  fill->raycastTarget = false;
  UiBuilder::Fill(UiBuilder::RectOf(fill));
  auto* slider = go->AddComponent<engine::Slider>();
  slider->setFillRect(UiBuilder::RectOf(fill));
  // The bar only shows a value: code moves the slider, a drag does not.
  slider->interactable = false;
  // fillOut may be null. A caller that recolours the fill later needs it, since the return value
  // is the slider.
  if (fillOut) *fillOut = fill;
  return slider;
}

}  // namespace game
