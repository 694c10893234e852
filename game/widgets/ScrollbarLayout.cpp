/*
 * Builds a scrollbar's object tree: a tinted track holding a sliding area, which holds the handle
 * that the Scrollbar component moves. Build places the bar at the parent's bottom middle, and
 * BuildVertical takes that same bar and re-anchors it to the right edge.
 */
#include "game/widgets/ScrollbarLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiBuilder.h"
#include "game/widgets/FramePicture.h"

namespace game {

engine::Scrollbar* ScrollbarLayout::Build(engine::GameObject* parent, engine::Vector2 size, engine::Vector2 offset, engine::Color track) {
  using engine::UiBuilder;
  engine::RectTransform* barRect = UiBuilder::CreateRect(parent, "Scrollbar", size);
  UiBuilder::Place(barRect, {0.5f, 0.0f}, offset);
  engine::Image* groove = barRect->gameObject()->AddComponent<engine::Image>();
  groove->color = track;
  // Round-ended drawn pills for the track and the handle, tinted.
  FramePicture::Dress(groove, "scroll_pill", track);
  engine::RectTransform* area = UiBuilder::CreateRect(barRect->gameObject(), "SlidingArea", {0.0f, 0.0f});
  UiBuilder::Fill(area);
  engine::Image* handle = UiBuilder::CreateImage(area->gameObject(), "Handle", engine::Color{0.31f, 0.475f, 0.416f, 1.0f}, {0.0f, 0.0f});
  FramePicture::Dress(handle, "scroll_pill", handle->color);
  UiBuilder::Fill(UiBuilder::RectOf(handle));
  auto* bar = barRect->gameObject()->AddComponent<engine::Scrollbar>();
  bar->setHandleRect(UiBuilder::RectOf(handle));
  bar->targetGraphic = handle;
  return bar;
}

engine::Scrollbar* ScrollbarLayout::BuildVertical(engine::GameObject* parent, float width) {
  engine::Scrollbar* bar = Build(parent, {width, 0.0f}, {0.0f, 0.0f}, engine::Color{0.85f, 0.82f, 0.78f, 1.0f});
  engine::RectTransform* rt = engine::UiBuilder::RectOf(bar);
  // The anchors span the parent's height, so the zero height delta below means exactly as tall as
  // the parent. The pivot on the bar's left side leaves a gap of 4 between the parent's edge and
  // the bar.
  rt->setAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
  rt->setPivot({0.0f, 0.5f});
  rt->setSizeDelta({width, 0.0f});
  rt->setAnchoredPosition({4.0f, 0.0f});
  bar->setDirection(engine::Scrollbar::Direction::BottomToTop);
  return bar;
}

}  // namespace game
